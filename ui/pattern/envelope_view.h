// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "3D" tab: the envelope as it will be built, each panel in its fabric's colour. Dragging
// turns it about its axis and tilts it, the wheel zooms, and a button brings back the first
// view. While it is dragged it is drawn with fewer bands along the meridian, and in full
// detail once the mouse stops. A click (without dragging) names the panel under the pointer.

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "core/pattern/envelope_mesh.h"
#include "core/pattern/envelope_render.h"

class QPushButton;

namespace ui {

class EnvelopeView : public QWidget {
    Q_OBJECT

  public:
    explicit EnvelopeView(QWidget* parent = nullptr);

    // The envelope to show; the meshes are built when the tab is next drawn.
    void setEnvelope(std::shared_ptr<const core::pattern::Shape> shape,
                     std::shared_ptr<const core::pattern::Pattern> pattern);
    // The colour of each panel; by default one fabric for all.
    void setColours(core::pattern::PanelColour colour);

    const core::pattern::EnvelopeView& view() const { return view_; }
    void setView(const core::pattern::EnvelopeView& view);
    void resetView();

    // The image last drawn, with its id buffer (empty before the first paint).
    const core::pattern::EnvelopeImage& image() const { return image_; }

  signals:
    // gore 1 … N, piece index into the pattern's pieces; with the keys held at the click.
    void panelClicked(int gore, std::size_t piece, Qt::KeyboardModifiers modifiers);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void render();
    const core::pattern::EnvelopeMesh* mesh(bool turning);

    std::shared_ptr<const core::pattern::Shape> shape_;
    std::shared_ptr<const core::pattern::Pattern> pattern_;
    std::unique_ptr<core::pattern::EnvelopeMesh> full_, coarse_;
    core::pattern::PanelColour colour_;
    core::pattern::EnvelopeView view_;
    core::pattern::EnvelopeImage image_;
    QImage shown_;
    bool stale_ = true;
    bool turning_ = false;
    bool dragged_ = false;
    QPoint pressedAt_, lastAt_;
    QTimer settle_;  // full detail once the mouse has stopped
    QPushButton* reset_ = nullptr;
};

}  // namespace ui
