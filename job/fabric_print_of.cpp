// SPDX-License-Identifier: GPL-3.0-or-later
#include "job/fabric_print_of.h"

#include "io/core_locale.h"

namespace job {

std::optional<writers::FabricPrint> FabricPrintOf(const Outputs& outputs) {
    const ColourOutputs& colours = outputs.colours;
    // With one fabric no print is made, so files written from these outputs keep their one-fabric
    // form; with two or more it gathers the fabrics, grid, layouts, material kind, shape and
    // pattern with the system's label locale.
    if (!colours.several()) return std::nullopt;
    return writers::FabricPrint{colours.fabrics,        colours.grid,
                                colours.layouts,        outputs.job.settings.pattern.material.kind,
                                outputs.shape,          outputs.pattern,
                                io::SystemLabelLocale()};
}

}  // namespace job
