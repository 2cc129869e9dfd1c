// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/envelope_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "texts/pattern_window_texts.h"

namespace ui {

namespace {

// Each pixel of drag turns or tilts the view by half a degree, so a 40-pixel drag sideways turns
// it by 20 degrees.
constexpr double kDegreesPerPixel = 0.5;
// setView clamps the elevation to ±89 degrees, so a long vertical drag stops tilting at that
// limit.
constexpr double kMostTilt = 89.0;
// The settle timer's quiet period in milliseconds. Each drag move restarts it, so it fires only
// once the mouse has rested this long.
constexpr int kSettleMs = 150;
constexpr int kClickSlack = 3;  // pixels a click may move and still be a click

}  // namespace

// The settle timer is single-shot, so each start() pushes the timeout back. Its timeout clears
// turning_ and marks the image stale, which makes the next paint use the full-detail mesh instead
// of the coarse one.
EnvelopeView::EnvelopeView(QWidget* parent)
    : QWidget(parent),
      colour_(core::pattern::PlanColours({}, {})),
      view_(core::pattern::kFirstEnvelopeView) {
    setMinimumSize(120, 120);
    setToolTip(texts::EnvelopeViewHint());
    reset_ = new QPushButton(texts::ResetViewButton(), this);
    reset_->setObjectName("CMD_AnsichtZuruecksetzen");
    connect(reset_, &QPushButton::clicked, this, &EnvelopeView::resetView);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        turning_ = false;
        stale_ = true;
        update();
    });
}

// Both cached meshes were built from the previous shape and pattern, so both are dropped. mesh()
// rebuilds whichever one the next render asks for.
void EnvelopeView::setEnvelope(std::shared_ptr<const core::pattern::Shape> shape,
                               std::shared_ptr<const core::pattern::Pattern> pattern) {
    shape_ = std::move(shape);
    pattern_ = std::move(pattern);
    full_.reset();
    coarse_.reset();
    stale_ = true;
    update();
}

// Colours do not enter the mesh, so only the image is marked stale and the meshes are kept.
void EnvelopeView::setColours(core::pattern::PanelColour colour) {
    colour_ = std::move(colour);
    stale_ = true;
    update();
}

// Every change of view passes through here, so zoom stays in 0.2 … 20 and elevation in ±89.
// Azimuth is not clamped; a drag wraps it with fmod.
void EnvelopeView::setView(const core::pattern::EnvelopeView& view) {
    view_ = view;
    view_.elevation = std::clamp(view_.elevation, -kMostTilt, kMostTilt);
    view_.zoom = std::clamp(view_.zoom, 0.2, 20.0);
    stale_ = true;
    update();
}

// turning_ is cleared first, so the redraw after a reset uses the full mesh even while a drag's
// settle timer is still pending.
void EnvelopeView::resetView() {
    turning_ = false;
    setView(core::pattern::kFirstEnvelopeView);
}

// kept is a reference to the member itself, so a mesh built here is cached until setEnvelope drops
// it. The coarse mesh uses fewer rings. The result is null while either the shape or the pattern
// is missing.
const core::pattern::EnvelopeMesh* EnvelopeView::mesh(bool turning) {
    if (!shape_ || !pattern_) return nullptr;
    std::unique_ptr<core::pattern::EnvelopeMesh>& kept = turning ? coarse_ : full_;
    if (!kept) {
        kept = std::make_unique<core::pattern::EnvelopeMesh>(core::pattern::BuildEnvelopeMesh(
            *shape_, *pattern_,
            turning ? core::pattern::kViewRingsWhileTurning : core::pattern::kViewRings,
            core::pattern::kViewColumns));
    }
    return kept.get();
}

void EnvelopeView::render() {
    stale_ = false;
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels: at ratio 1.5, a 200×100 widget renders 300×150. max(1,
    // …) keeps it from being empty.
    image_.width = std::max(1, static_cast<int>(std::lround(width() * ratio)));
    image_.height = std::max(1, static_cast<int>(std::lround(height() * ratio)));
    const core::pattern::EnvelopeMesh* shown = mesh(turning_);
    // With no envelope there is only background, and every id is −1, so a click finds no panel.
    if (shown == nullptr) {
        image_.pixels.assign(static_cast<std::size_t>(image_.width) * image_.height,
                             core::pattern::kEnvelopeBackground);
        image_.panels.assign(image_.pixels.size(), -1);
    } else {
        core::pattern::RenderEnvelopeInto(*shown, colour_, view_,
                                          core::pattern::kEnvelopeBackground, image_);
    }
    // The QImage reads the pixels as packed 3-byte RGB rows, which holds only if Rgb has no
    // padding. copy() detaches the image from image_.pixels, which later renders overwrite.
    static_assert(sizeof(core::pattern::Rgb) == 3);
    shown_ = QImage(reinterpret_cast<const uchar*>(image_.pixels.data()), image_.width,
                    image_.height, image_.width * 3, QImage::Format_RGB888)
                 .copy();
    shown_.setDevicePixelRatio(ratio);
}

void EnvelopeView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // A resize changes the device-pixel size, so the image is redrawn even when nothing else is
    // stale.
    if (stale_ || image_.width != std::lround(width() * ratio) ||
        image_.height != std::lround(height() * ratio)) {
        render();
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), shown_);
    const QSize button = reset_->sizeHint();
    // The reset button is kept 6 pixels in from the bottom-right corner, and is repositioned on
    // every paint so it follows resizes.
    reset_->setGeometry(width() - button.width() - 6, height() - button.height() - 6,
                        button.width(), button.height());
}

void EnvelopeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressedAt_ = lastAt_ = event->position().toPoint();
    dragged_ = false;
}

void EnvelopeView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint at = event->position().toPoint();
    // A press that moves a Manhattan distance of 3 or less, e.g. from (10,10) to (12,11), is still
    // a click. At 4 it becomes a drag, and from then on every move turns the view. The first step
    // is measured from the press point, so it includes the slack.
    if (!dragged_ && (at - pressedAt_).manhattanLength() <= kClickSlack) return;
    dragged_ = true;
    const QPoint moved = at - lastAt_;
    lastAt_ = at;
    core::pattern::EnvelopeView next = view_;
    // Moving 10 pixels right lowers the azimuth by 5 degrees; fmod keeps it within ±360. Moving
    // down raises the elevation.
    next.azimuth = std::fmod(next.azimuth - moved.x() * kDegreesPerPixel, 360.0);
    next.elevation += moved.y() * kDegreesPerPixel;
    // turning_ is set before setView, so the repaint that follows uses the coarse mesh.
    turning_ = true;
    setView(next);
    settle_.start();
}

void EnvelopeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A release after a drag only restarts the settle timer; it names no panel.
    if (dragged_) {
        settle_.start();
        return;
    }
    // This brings image_.panels up to date with the current view before it is looked up.
    if (stale_) render();
    const qreal ratio = devicePixelRatioF();
    const int x = static_cast<int>(event->position().x() * ratio);
    const int y = static_cast<int>(event->position().y() * ratio);
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height || !pattern_) return;
    // Panel ids are stored row by row in device pixels.
    const std::int32_t panel = image_.panels[static_cast<std::size_t>(y) * image_.width + x];
    if (panel < 0 || pattern_->pieces.empty()) return;
    const auto pieces = static_cast<std::int32_t>(pattern_->pieces.size());
    // Ids are gore-major: with 4 pieces, id 9 gives gore 9/4+1 = 3 and piece 9%4 = 1.
    emit panelClicked(panel / pieces + 1, static_cast<std::size_t>(panel % pieces),
                      event->modifiers());
}

void EnvelopeView::wheelEvent(QWheelEvent* event) {
    // One standard wheel notch is 120; each notch multiplies zoom by 1.15, so two notches back
    // divide it by 1.3225. Fine-grained wheels give fractional steps.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    core::pattern::EnvelopeView next = view_;
    next.zoom *= std::pow(1.15, steps);
    setView(next);
    event->accept();
}

void EnvelopeView::changeEvent(QEvent* event) {
    // The tooltip and the button text are read again in the new language.
    if (event->type() == QEvent::LanguageChange) {
        setToolTip(texts::EnvelopeViewHint());
        reset_->setText(texts::ResetViewButton());
    }
    QWidget::changeEvent(event);
}

}  // namespace ui
