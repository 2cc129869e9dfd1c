// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gore as it will be cut: cutting line, sewing line (dashed), centre or fold line,
// station marks with the table's lengths, the cuts across and the piece numbers.

#include <QPolygonF>
#include <optional>
#include <string>
#include <vector>

#include "core/pattern/pattern.h"
#include "ui/pattern/pattern_view.h"

namespace ui {

class PatternPreview : public PatternView {
    Q_OBJECT

  public:
    explicit PatternPreview(QWidget* parent = nullptr);

    void setPattern(core::pattern::Pattern pattern);
    const std::optional<core::pattern::Pattern>& pattern() const { return pattern_; }
    // Station marks in the last painting: those at least a few pixels apart.
    int stationMarksDrawn() const { return marksDrawn_; }
    // The piece labels of the last painting, each with the box its text fills, in pixels.
    struct DrawnLabel {
        std::string id;
        QPolygonF box;
    };
    const std::vector<DrawnLabel>& labelsDrawn() const { return labelsDrawn_; }

  protected:
    QRectF extent() const override;
    void paintContent(QPainter& painter) override;

  private:
    std::optional<core::pattern::Pattern> pattern_;
    QRectF extent_;
    int marksDrawn_ = 0;
    std::vector<DrawnLabel> labelsDrawn_;
};

}  // namespace ui
