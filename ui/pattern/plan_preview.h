// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting plan on screen: every sheet side by side (or the roll with its metre marks)
// and every piece of every gore where the layout put it, with its id, gore and turn. With two
// or more fabrics each fabric's plan lies below the one before, headed by its name, as in the
// plan's file.

#include <QString>
#include <vector>

#include "core/pattern/layout.h"
#include "ui/pattern/pattern_view.h"
#include "writers/plan_section.h"

namespace ui {

class PlanPreview : public PatternView {
    Q_OBJECT

  public:
    explicit PlanPreview(QWidget* parent = nullptr);

    void setPlan(std::vector<core::pattern::Piece> pieces, core::pattern::Layout layout,
                 const core::pattern::Material& material);
    // A plan of two or more fabrics (CuttingPlan::fabrics); one of one fabric as setPlan.
    void setPlan(const writers::CuttingPlan& plan);
    void clear();
    // Shown in place of the plan while nothing is laid out ("Kein Material gewählt: …").
    void setHint(const QString& hint);
    QString hint() const { return hint_; }
    // The plan's layout; with two or more fabrics their totals alone.
    const core::pattern::Layout& layout() const { return layout_; }
    // The fabrics' names as shown above their plans; empty with one fabric.
    QStringList fabricNames() const;

  protected:
    QRectF extent() const override;
    void paintContent(QPainter& painter) override;

  private:
    // One material with its pieces: the plan's, or one fabric's, `shift` mm lower.
    struct Part {
        core::pattern::Layout layout;
        std::vector<core::pattern::Polygon> outlines;  // placed, in plan millimetres
        double shift = 0.0;
        QString heading;          // the fabric's, with two or more
        core::pattern::Point at;  // where the heading begins
    };
    Part partOf(const std::vector<core::pattern::Piece>& pieces, core::pattern::Layout layout,
                double shift) const;
    void paintPart(QPainter& painter, const Part& part) const;

    std::vector<Part> parts_;
    core::pattern::Layout layout_;
    core::pattern::Material material_;
    QRectF extent_;
    QString hint_;
};

}  // namespace ui
