// SPDX-License-Identifier: GPL-3.0-or-later
// The designed texts' words through the translator: untranslated they are the core's
// German, byte for byte, and a translation reaches every one of them.
#include "texts/designed_phrases_texts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <string>
#include <vector>

namespace {

// Brackets every text of the phrases' context, and only those.
class BracketingTranslator : public QTranslator {
  public:
    // Wraps the source text in guillemets for the "DesignedPhrases" context and returns an empty
    // string for every other context, which Qt reads as no translation from this translator.
    // Disambiguation and plural count are ignored, so each phrase is bracketed exactly once.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        (void)disambiguation;
        (void)n;
        if (std::string(context) != "DesignedPhrases") return {};
        return QStringLiteral("«") + QString::fromUtf8(sourceText) + QStringLiteral("»");
    }
    // This translator loads no file, yet it must count as holding texts: the test below asserts
    // that installTranslator accepts it.
    bool isEmpty() const override { return false; }
};

}  // namespace

TEST(DesignedPhrasesText, UntranslatedIsTheDesignedGerman) {
    // Without an application or a translator, the texts must equal the core's defaults as a whole
    // and also phrase by phrase, so that a mismatch reports the index of the differing phrase.
    EXPECT_TRUE(texts::DesignedPhrasesText() == core::DefaultPhrases());
    // Non-const copies, because EveryPhrase hands out pointers into them; those pointers stay
    // valid only while shown and designed live.
    core::DesignedPhrases shown = texts::DesignedPhrasesText();
    core::DesignedPhrases designed = core::DefaultPhrases();
    const std::vector<std::string*> got = core::EveryPhrase(shown);
    const std::vector<std::string*> want = core::EveryPhrase(designed);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(*got[i], *want[i]) << i;
}

TEST(DesignedPhrasesText, ATranslationReachesEveryPhrase) {
    int argc = 1;
    char name[] = "texts_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    BracketingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    core::DesignedPhrases shown = texts::DesignedPhrasesText();
    // The translator is removed right after the one call, so only that call sees the brackets and
    // nothing is left installed when the translator and the application go out of scope.
    QCoreApplication::removeTranslator(&translator);

    core::DesignedPhrases designed = core::DefaultPhrases();
    const std::vector<std::string*> got = core::EveryPhrase(shown);
    const std::vector<std::string*> want = core::EveryPhrase(designed);
    ASSERT_EQ(got.size(), want.size());
    // A phrase that bypasses the translator would keep the bare German, e.g. "x" instead of "«x»",
    // and fail at its index.
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(*got[i], "«" + *want[i] + "»") << i;
}
