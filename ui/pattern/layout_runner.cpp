// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/layout_runner.h"

#include <memory>

namespace ui {

LayoutRunner::LayoutRunner(PatternDone patternDone, OutputsDone outputsDone, QObject* parent)
    : QObject(parent), patternDone_(std::move(patternDone)), outputsDone_(std::move(outputsDone)) {}

// stop() drops any pending task and asks the running layout to end. request_stop then ends work's
// wait loop, and join waits until run returns. Qt discards queued calls posted with this as their
// context once the runner is destroyed.
LayoutRunner::~LayoutRunner() {
    stop();
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void LayoutRunner::start(job::PatternJob job) { queue(Task{0, std::move(job), std::nullopt}); }

void LayoutRunner::start(job::PatternJob job, job::PatternStage stage) {
    queue(Task{0, std::move(job), std::move(stage)});
}

// Each start gets a new generation, so only its results pass the check in post. next_ holds one
// task, so a start that replaces one not yet begun drops it.
void LayoutRunner::queue(Task task) {
    task.generation = ++generation_;
    ++starts_;
    running_ = true;
    {
        const std::lock_guard lock(mutex_);
        next_ = std::move(task);
        current_.request_stop();
    }
    // Started with the first job, so that a window without material has no worker.
    if (!thread_.joinable()) {
        // The worker thread is created with the first start.
        thread_ = std::jthread([this](std::stop_token quit) { work(std::move(quit)); });
    }
    wake_.notify_one();
}

void LayoutRunner::stop() {
    // Bumping the generation makes post drop whatever the running job still delivers.
    ++generation_;
    running_ = false;
    const std::lock_guard lock(mutex_);
    next_.reset();
    current_.request_stop();
}

void LayoutRunner::work(std::stop_token quit) {
    std::unique_lock lock(mutex_);
    // wait returns false once quit is requested, which ends the loop. Otherwise it returns only
    // with a task waiting.
    while (wake_.wait(lock, quit, [this] { return next_.has_value(); })) {
        Task task = std::move(*next_);
        next_.reset();
        // A fresh stop_source is made under the mutex, so a later queue() or stop() stops exactly
        // this task.
        current_ = std::stop_source();
        const std::stop_token stop = current_.get_token();
        // The lock is released during the run, so starts can queue meanwhile.
        lock.unlock();
        run(std::move(task), stop);
        lock.lock();
    }
}

void LayoutRunner::run(Task task, std::stop_token stop) {
    const int generation = task.generation;
    // Posted to the runner: dropped if the runner is gone or a newer start came.
    auto post = [this, generation](auto deliver) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, deliver = std::move(deliver)] {
                // This check runs on the runner's thread, where generation_ lives.
                if (generation == generation_) deliver();
            },
            Qt::QueuedConnection);
    };
    if (!task.stage) {
        auto built =
            std::make_shared<core::Result<job::PatternStage>>(job::BuildPatternStage(task.job));
        const bool ok = built->ok();
        if (ok) task.stage = built->value();
        // The pattern result is posted even when it failed; a failure clears running_ because no
        // outputs will follow.
        post([this, built] {
            if (!built->ok()) running_ = false;  // no layout follows
            patternDone_(std::move(*built));
        });
        if (!ok) return;
    }
    // A newer start or a stop during the build skips the layout.
    if (stop.stop_requested()) return;
    auto layout = job::LayOutStage(*task.stage, task.job, stop);
    auto outcome = std::make_shared<core::Result<job::Outputs>>(
        layout ? core::Result<job::Outputs>(job::FinishOutputs(task.job, std::move(*task.stage),
                                                               std::move(layout.value())))
               : core::Result<job::Outputs>(layout.error()));
    post([this, outcome] {
        running_ = false;
        outputsDone_(std::move(*outcome));
    });
}

}  // namespace ui
