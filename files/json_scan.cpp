// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/json_scan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringList>
#include <charconv>
#include <vector>

namespace files {
namespace {

constexpr std::size_t kMaxDepth = 1024;

struct Frame {
    bool object = false;
    bool expectKey = false;
    QSet<QString> keys;
    QString key;  // the key whose value is being read
};

class Scanner {
  public:
    explicit Scanner(const QByteArray& json) : json_(json) {}

    std::optional<JsonKeyProblem> Run() {
        while (at_ < json_.size()) {
            const char c = json_[at_];
            if (c == '{' || c == '[') {
                // Deeper than any design, and deeper than Qt's reader accepts: no design.
                if (stack_.size() >= kMaxDepth) break;
                stack_.push_back(Frame{c == '{', c == '{', {}, {}});
                ++at_;
            } else if (c == '}' || c == ']') {
                if (stack_.empty()) break;
                stack_.pop_back();
                ++at_;
            } else if (c == ',') {
                if (!stack_.empty() && stack_.back().object) stack_.back().expectKey = true;
                ++at_;
            } else if (c == '"') {
                const std::optional<QString> text = String();
                if (!text) break;
                if (!stack_.empty() && stack_.back().object && stack_.back().expectKey) {
                    Frame& frame = stack_.back();
                    frame.expectKey = false;
                    frame.key = *text;
                    if (frame.keys.contains(*text) && !duplicate_) {
                        duplicate_ = JsonKeyProblem{JsonKeyProblem::Kind::DuplicateKey, Path(), {}};
                    }
                    frame.keys.insert(*text);
                }
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                if (auto problem = Number()) return problem;
            } else {
                ++at_;  // blanks, ':', true, false, null
            }
        }
        return duplicate_;
    }

  private:
    QString Path() const {
        QStringList parts;
        for (const Frame& frame : stack_) {
            if (frame.object && !frame.key.isNull()) parts << frame.key;
        }
        return parts.join(QLatin1Char('.'));
    }

    // A quoted text with its escapes resolved, so that "a" and "\u0061" are the same key.
    std::optional<QString> String() {
        QByteArray raw;
        for (++at_; at_ < json_.size(); ++at_) {
            const char c = json_[at_];
            if (c == '"') {
                ++at_;
                return Decoded(raw);
            }
            raw += c;
            if (c == '\\' && at_ + 1 < json_.size()) raw += json_[++at_];
        }
        return std::nullopt;
    }

    // Escapes are resolved by the real reader, so that both agree on what a key is.
    static QString Decoded(const QByteArray& raw) {
        if (!raw.contains('\\')) return QString::fromUtf8(raw);
        const QJsonDocument document = QJsonDocument::fromJson("[\"" + raw + "\"]");
        return document.isArray() ? document.array().at(0).toString() : QString::fromUtf8(raw);
    }

    std::optional<JsonKeyProblem> Number() {
        const qsizetype begin = at_;
        while (at_ < json_.size()) {
            const char c = json_[at_];
            if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' ||
                  c == 'E')) {
                break;
            }
            ++at_;
        }
        const char* first = json_.constData() + begin;
        const char* last = json_.constData() + at_;
        double value = 0.0;
        const auto [end, ec] = std::from_chars(first, last, value);
        if (ec != std::errc::result_out_of_range || !TooLarge(first, last)) return std::nullopt;
        return JsonKeyProblem{JsonKeyProblem::Kind::NumberTooLarge, Path(),
                              QString::fromLatin1(first, last - first)};
    }

    // Out of range either way: beyond the largest double, or too close to 0. The decimal
    // exponent of the first significant digit tells which.
    static bool TooLarge(const char* first, const char* last) {
        long long position = 0;  // of the first significant digit, relative to the point
        bool seenPoint = false, seenDigit = false;
        const char* p = first;
        if (p != last && *p == '-') ++p;
        for (; p != last && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.') {
                seenPoint = true;
            } else if (!seenDigit && *p == '0') {
                if (seenPoint) --position;
            } else {
                if (!seenDigit) seenDigit = true;
                if (!seenPoint) ++position;
            }
        }
        if (!seenDigit) return false;
        long long exponent = 0;
        if (p != last) {
            ++p;
            if (p != last && *p == '+') ++p;
            const auto [end, ec] = std::from_chars(p, last, exponent);
            // An exponent beyond long long is far beyond any double either way.
            if (ec == std::errc::result_out_of_range) return *p != '-';
        }
        // Compared this way round: the exponent may be as large as long long goes.
        return exponent > -position;
    }

    const QByteArray& json_;
    qsizetype at_ = 0;
    std::vector<Frame> stack_;
    std::optional<JsonKeyProblem> duplicate_;
};

}  // namespace

std::optional<JsonKeyProblem> FindKeyProblem(const QByteArray& json) { return Scanner(json).Run(); }

}  // namespace files
