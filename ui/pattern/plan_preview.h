// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting plan on screen: every sheet side by side (or the roll with its metre marks)
// and every piece of every gore where the layout put it, with its id, gore and turn.

#include <QString>
#include <vector>

#include "core/pattern/layout.h"
#include "ui/pattern/pattern_view.h"

namespace ui {

class PlanPreview : public PatternView {
    Q_OBJECT

  public:
    explicit PlanPreview(QWidget* parent = nullptr);

    void setPlan(std::vector<core::pattern::Piece> pieces, core::pattern::Layout layout,
                 const core::pattern::Material& material);
    void clear();
    // Shown in place of the plan while nothing is laid out ("Kein Material gewählt: …").
    void setHint(const QString& hint);
    QString hint() const { return hint_; }
    const core::pattern::Layout& layout() const { return layout_; }

  protected:
    QRectF extent() const override;
    void paintContent(QPainter& painter) override;

  private:
    std::vector<core::pattern::Polygon> outlines_;  // placed, in plan millimetres
    core::pattern::Layout layout_;
    core::pattern::Material material_;
    QRectF extent_;
    QString hint_;
};

}  // namespace ui
