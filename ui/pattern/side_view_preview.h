// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Ballon" tab: the envelope from the side to scale, with ropes, seams and dimensions.

#include <optional>

#include "core/pattern/envelope_side_view.h"
#include "ui/pattern/pattern_view.h"

namespace ui {

class SideViewPreview : public PatternView {
    Q_OBJECT

  public:
    explicit SideViewPreview(QWidget* parent = nullptr);

    void setView(core::EnvelopeSideView view);
    const std::optional<core::EnvelopeSideView>& view() const { return view_; }

  protected:
    QRectF extent() const override;
    void paintContent(QPainter& painter) override;

  private:
    std::optional<core::EnvelopeSideView> view_;
};

}  // namespace ui
