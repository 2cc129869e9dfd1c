// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window's one worker: it builds a job's pattern where that takes longer than a
// frame, and lays out its pieces. A start stops the job that runs and hands the worker the
// next one without waiting for it; a stop ends a layout at the next piece. The worker is one
// thread for the runner's life, so at most one job is ever worked on. The results come back
// on the window's thread, first the pattern, then the outputs, and only those of the newest
// start.

#include <QObject>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "core/errors.h"
#include "job/pattern_outputs.h"

namespace ui {

class LayoutRunner : public QObject {
    Q_OBJECT

  public:
    using PatternDone = std::function<void(core::Result<job::PatternStage>)>;
    using OutputsDone = std::function<void(core::Result<job::Outputs>)>;

    LayoutRunner(PatternDone patternDone, OutputsDone outputsDone, QObject* parent = nullptr);
    // Stops the job and waits for the worker.
    ~LayoutRunner() override;

    // Builds the pattern of `job` (reported by patternDone) and lays it out.
    void start(job::PatternJob job);
    // Lays out `stage` of `job`, built already.
    void start(job::PatternJob job, job::PatternStage stage);
    // Stops the job; its results never come.
    void stop();
    // Whether a job's results are still to come.
    bool running() const { return running_; }
    int starts() const { return starts_; }

  private:
    struct Task {
        int generation = 0;
        job::PatternJob job;
        std::optional<job::PatternStage> stage;
    };
    void queue(Task task);
    void work(std::stop_token quit);
    void run(Task task, std::stop_token stop);

    PatternDone patternDone_;
    OutputsDone outputsDone_;
    // The window's thread only.
    int generation_ = 0;  // the start whose results count
    int starts_ = 0;
    bool running_ = false;
    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Task> next_;
    std::stop_source current_;  // the job being worked on
    std::jthread thread_;       // last: it ends before the members it uses
};

}  // namespace ui
