// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives modal windows that a handler opens with exec(): while the driver lives, each modal
// window with the given object name is handed, once, to `handle` as soon as it is the active
// modal widget. The handle closes it, so the handler under test returns.

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class ModalDriver : public QObject {
  public:
    ModalDriver(QString objectName, std::function<void(QWidget*)> handle)
        : objectName_(std::move(objectName)), handle_(std::move(handle)) {
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
        timer_.start(5);
    }

    int seen() const { return seen_; }

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_ || modal->objectName() != objectName_) return;
        last_ = modal;
        ++seen_;
        handle_(modal);
    }

    QString objectName_;
    std::function<void(QWidget*)> handle_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int seen_ = 0;
};

// Keeps the text of every message box of that name (by default the error messages) and
// closes it.
class MessageCatcher {
  public:
    explicit MessageCatcher(QString objectName = "CalcErrorBox")
        : driver_(std::move(objectName), [this](QWidget* box) {
              auto* message = static_cast<QMessageBox*>(box);
              texts_ << message->text();
              message->done(QMessageBox::Ok);
          }) {}

    const QStringList& texts() const { return texts_; }

  private:
    QStringList texts_;
    ModalDriver driver_;
};
