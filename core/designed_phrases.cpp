// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/designed_phrases.h"

namespace core {

const DesignedPhrases& DefaultPhrases() {
    static const DesignedPhrases phrases;
    return phrases;
}

}  // namespace core
