// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern/layout_runner.h"

#include <memory>

namespace ui {

LayoutRunner::LayoutRunner(Done done, QObject* parent) : QObject(parent), done_(std::move(done)) {}

LayoutRunner::~LayoutRunner() { stop(); }

void LayoutRunner::start(job::PatternJob job, job::PatternStage stage) {
    stop();
    const int generation = ++generation_;
    ++starts_;
    running_ = true;
    thread_ = std::jthread([this, generation, job = std::move(job),
                            stage = std::move(stage)](std::stop_token stop) mutable {
        auto layout = job::LayOutStage(stage, job, stop);
        auto outcome = std::make_shared<core::Result<job::Outputs>>(
            layout ? core::Result<job::Outputs>(
                         job::FinishOutputs(job, std::move(stage), std::move(layout.value())))
                   : core::Result<job::Outputs>(layout.error()));
        // Posted to the runner: dropped if the runner is gone or a newer start came.
        QMetaObject::invokeMethod(
            this,
            [this, generation, outcome] {
                if (generation != generation_) return;
                running_ = false;
                done_(std::move(*outcome));
            },
            Qt::QueuedConnection);
    });
}

void LayoutRunner::stop() {
    ++generation_;
    running_ = false;
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

}  // namespace ui
