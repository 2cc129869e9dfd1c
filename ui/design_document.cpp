// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design_document.h"

#include <QFileInfo>
#include <algorithm>

#include "files/design_file.h"
#include "texts/error_texts.h"
#include "texts/save_file_texts.h"

namespace ui {

// An empty path gives an empty name, so callers should check HasFile first when they need a real
// name.
QString DesignDocument::FileName() const { return QFileInfo(path).fileName(); }

bool DesignDocument::Modified(const core::Locale& locale) const {
    // A box that does not read as a number makes the result fail, and that failure counts as a
    // change.
    const core::Result<files::BoxNumbers> numbers = files::DesignBoxNumbers(boxes, locale);
    // The box numbers are put into the pattern window's settings, and the whole design is compared
    // with the design as last opened or saved.
    return !numbers.ok() || !(files::WithBoxNumbers(settings, numbers.value()) == saved);
}

bool DesignDocument::Unsaved(const core::Locale& locale) const {
    // With a file, the only question is whether the boxes or settings differ from that file.
    if (HasFile()) return Modified(locale);
    const bool untouched =
        std::all_of(boxes.begin(), boxes.end(), [](const std::string& b) { return b.empty(); });
    // With all boxes empty, only the settings are compared with a default-built Design.
    if (untouched) return !(settings == files::Design{});
    const core::Result<files::BoxNumbers> numbers = files::DesignBoxNumbers(boxes, locale);
    // Once any box has text, the boxes must read as numbers and, together with the settings, equal
    // the defaults; a box that does not read counts as work to keep.
    return !numbers.ok() || !(files::WithBoxNumbers(settings, numbers.value()) == files::Design{});
}

void DesignDocument::Discard(const core::Locale& locale) {
    // The boxes are rebuilt from the kept design, so their texts match what Modified compares
    // against.
    const files::Design kept = HasFile() ? saved : files::Design{};
    settings = kept;
    boxes = files::DesignBoxTexts(kept, locale);
}

QString DesignDocument::Save(const QString& target, const core::Locale& locale) {
    const core::Result<files::BoxNumbers> numbers = files::DesignBoxNumbers(boxes, locale);
    // The boxes are read before anything is written, so a box that is not a number stops the save
    // with no file touched.
    if (!numbers.ok()) {
        return texts::DesignNotSavedMessage(numbers.error());
    }
    const files::Design design = files::WithBoxNumbers(settings, numbers.value());
    // A truthy SaveResult means the write failed; path and saved are left as they were.
    if (const io::SaveResult failed = files::WriteDesignFile(target, design)) {
        return texts::SaveErrorMessage(*failed);
    }
    // Storing the absolute path makes HasFile true from now on, and later saves compare against
    // this design.
    path = QFileInfo(target).absoluteFilePath();
    saved = design;
    return {};
}

}  // namespace ui
