// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the designed texts (the cutting table, the printed report, the gore drawing's
// captions and the lift table) through the translator, for the core to lay out. Untranslated
// they are the core's designed German, byte for byte.

#include "core/designed_phrases.h"

namespace texts {

core::DesignedPhrases DesignedPhrasesText();

}  // namespace texts
