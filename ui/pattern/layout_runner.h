// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's one worker for laying out the pieces: a start stops the layout that
// runs and waits for its thread before the next begins, so that at most one layout thread
// is alive; a stop ends it at the next piece. The finished outputs come back on the window's
// thread, only those of the newest start.

#include <QObject>
#include <functional>
#include <thread>

#include "core/errors.h"
#include "job/pattern_outputs.h"

namespace ui {

class LayoutRunner : public QObject {
    Q_OBJECT

  public:
    using Done = std::function<void(core::Result<job::Outputs>)>;

    explicit LayoutRunner(Done done, QObject* parent = nullptr);
    ~LayoutRunner() override;

    // Lays out `stage` of `job` and finishes its outputs off the window's thread.
    void start(job::PatternJob job, job::PatternStage stage);
    // Stops the running layout and waits for its thread; its result never comes.
    void stop();
    bool running() const { return running_; }
    int starts() const { return starts_; }

  private:
    Done done_;
    std::jthread thread_;
    int generation_ = 0;  // the start whose result counts
    int starts_ = 0;
    bool running_ = false;
};

}  // namespace ui
