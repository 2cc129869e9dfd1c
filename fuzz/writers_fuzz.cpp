// SPDX-License-Identifier: GPL-3.0-or-later
// The tiled print from typed boxes: a design, the pattern settings with their material, and
// a paper with its margin, tile overlap and roll width (the paper's numbers unchecked, so that
// values the window would refuse reach the writers too). The tile layout and the page painter
// write the PDF into memory. Nothing may crash or hang; a paper that fails the check gives no
// pages, and every other one gives a PDF with exactly the pages the painter counts.
// fuzz-max-len: 512

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/envelope.h"
#include "core/number_format.h"
#include "core/pattern/pattern.h"
#include "core/pattern/pattern_form.h"
#include "fuzz/fuzz_input.h"
#include "texts/title_block_texts.h"
#include "writers/pattern_file.h"
#include "writers/pattern_page_painter.h"

namespace {

// One input stays well inside the fuzzer's time limit, even on a shared machine: under the
// sanitizers a page takes some 40 ms of processor time. Longer prints paint only their
// overview (at most this many pages of it).
constexpr int kMostPages = 20;

double NumberOr(const std::string& text, const core::Locale& locale, double fallback) {
    const auto number = core::TryNumberFromText(text, locale);
    return number.ok() ? number.value() : fallback;
}

int PageObjects(const QByteArray& pdf) {
    int count = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1)) {
        if (pdf.mid(at + 11, 1) != "s") ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text needs fonts, and fonts need a Gui application; never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t switches = data[0];
    const std::uint8_t paperByte = data[1];
    const core::Locale locale = fuzz::LocaleFor(switches & 1);
    const auto f = fuzz::SplitFields(data + 2, size - 2, 17);

    const core::EnvelopeInputs design{f[0], f[1], f[2], f[3], f[4]};
    core::OrvoPara state;
    if (!core::ComputeEnvelope(design, state, locale).ok()) return 0;

    core::PatternFormTexts texts;
    using core::InputField;
    const InputField boxes[] = {
        InputField::Steps,           InputField::AllowanceLeft, InputField::AllowanceRight,
        InputField::AllowanceBottom, InputField::AllowanceTop,  InputField::SheetWidth,
        InputField::SheetHeight,     InputField::RollWidth,     InputField::Overlap};
    for (std::size_t i = 0; i < std::size(boxes); ++i) texts.numbers[boxes[i]] = f[5 + i];
    texts.base.pattern.withTip = (switches & 2) != 0;
    texts.base.pattern.halfGore = (switches & 4) != 0;
    const core::pattern::MaterialKind kinds[] = {core::pattern::MaterialKind::None,
                                                 core::pattern::MaterialKind::Sheet,
                                                 core::pattern::MaterialKind::Roll};
    texts.base.pattern.material.kind = kinds[(switches >> 3) % 3];
    const core::PatternFormReading reading = core::ReadPatternForm(texts, locale);
    if (!reading.problems.empty()) return 0;
    const auto pattern = core::pattern::BuildPattern(state, reading.values.pattern, locale);
    if (!pattern.ok()) return 0;

    using core::pattern::PaperKind;
    const PaperKind papers[] = {PaperKind::A4, PaperKind::A3,     PaperKind::A2,  PaperKind::A1,
                                PaperKind::A0, PaperKind::Letter, PaperKind::Roll};
    core::pattern::PaperSettings paper;
    paper.kind = papers[paperByte % 7];
    paper.margin = NumberOr(f[14], locale, 10.0);
    paper.tileOverlap = NumberOr(f[15], locale, 10.0);
    paper.rollWidth = NumberOr(f[16], locale, 914.0);

    writers::PatternDrawing drawing = writers::LayOutForPrint(pattern.value());
    // The grid alone is cheap; skip inputs whose print would be enormous before painting.
    const writers::TileLayout grid = writers::LayOutTiles(drawing.cutBox, {}, paper);
    const bool usable = !writers::CheckPaper(paper);
    fuzz::Require(usable || (grid.columns == 0 && grid.rows == 0));
    if (static_cast<long long>(grid.columns) * grid.rows > 40 * kMostPages) return 0;

    const texts::TitleInputs inputs{design, locale, reading.values.pattern};
    const QStringList title =
        texts::TitleBlockLines(inputs, pattern.value(), locale, core::Date{2026, 12, 13});
    const writers::PatternPagePainter pages(std::move(drawing), title, paper);
    if (!usable) {
        fuzz::Require(pages.pageCount() == 0);
        return 0;
    }
    fuzz::Require(pages.overview().count() >= 1 &&
                  pages.pageCount() ==
                      pages.overview().count() + static_cast<int>(pages.tiles().printed.size()));
    if (pages.pageCount() > kMostPages) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(pages.overviewLayout());
        QPainter painter(&pdf);
        for (int page = 1; page <= std::min(pages.overview().count(), kMostPages); ++page) {
            if (page > 1) {
                pdf.setPageLayout(pages.layoutOfPage(page));
                pdf.newPage();
            }
            pages.paintPage(painter, page);
        }
        return 0;
    }

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int reported = 0;
    {
        QPdfWriter pdf(&buffer);
        const bool painted = pages.paint(pdf, [&](int done, int total) {
            fuzz::Require(done == reported + 1 && total == pages.pageCount());
            reported = done;
            // Cancelling half-way must end cleanly too.
            return !((switches & 0x40) != 0 && done * 2 >= total);
        });
        fuzz::Require(painted == ((switches & 0x40) == 0));
    }
    if ((switches & 0x40) == 0) {
        fuzz::Require(reported == pages.pageCount());
        fuzz::Require(buffer.data().startsWith("%PDF"));
        fuzz::Require(PageObjects(buffer.data()) == pages.pageCount());
    }
    return 0;
}
