// SPDX-License-Identifier: GPL-3.0-or-later
// What choosing the language costs at start-up, English beside German: reading the user's
// languages and the stored choice, then installing the windows' catalogues (the program's own
// and, in German, Qt's German for its dialogs), as ui/main.cpp does once.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "io/language.h"
#include "io/language_choice.h"
#include "texts/catalogue.h"

namespace {

void BM_ChooseLanguageAndCatalogues(benchmark::State& run) {
    const auto language = run.range(0) == 0 ? io::Language::German : io::Language::English;
    for (auto _ : run) {
        benchmark::DoNotOptimize(io::StartLanguage());
        io::UseLanguage(language);
        benchmark::DoNotOptimize(texts::UseWindowCatalogues(language));
    }
    run.SetLabel(language == io::Language::German ? "Deutsch" : "English");
}
BENCHMARK(BM_ChooseLanguageAndCatalogues)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
