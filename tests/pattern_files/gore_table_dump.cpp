// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the cutting table of a design as the gore window lists it, and the unrounded
// greatest gore length, for the file checks to compare against: the table is the reference.
//   gore_table_dump ALPHA r R E N STEPS

#include <cstdio>
#include <string>

#include "core/envelope.h"
#include "core/gore_table.h"
#include "core/number_format.h"

int main(int argc, char* argv[]) {
    if (argc != 7) {
        std::fprintf(stderr, "Aufruf: gore_table_dump ALPHA r R E N SCHRITTE\n");
        return 2;
    }
    core::Locale point;
    core::OrvoPara state;
    const auto envelope =
        core::ComputeEnvelope({argv[1], argv[2], argv[3], argv[4], argv[5]}, state, point);
    if (!envelope) return 1;
    const auto table = core::BuildGoreTable(state, argv[6], point);
    if (!table) return 1;
    std::printf("MaxGoreLength %s\n", core::NumberText(state.MaxGoreLength).c_str());
    for (const std::string& line : table.value().lines) std::printf("%s\n", line.c_str());
    return 0;
}
