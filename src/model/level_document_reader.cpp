#include "model/level_document_reader.h"

#include <array>
#include <climits>
#include <utility>

namespace model {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : p(text.data()), end(text.data() + text.size()) {}

    bool Document(LevelManager& manager) {
        SkipWs();
        if (!Object([&](std::string_view key, bool& seen) {
                if (key != "levels") return SkipValue(0);
                return Once(seen) && Array([&] {
                           manager.levels.emplace_back();
                           return Level(manager.levels.back());
                       });
            })) {
            return false;
        }
        SkipWs();
        return p == end;
    }

private:
    static bool Once(bool& seen) { return !std::exchange(seen, true); }

    bool Level(LevelData& level) {
        bool seenNo = false;
        bool seenMap = false;
        return Object([&](std::string_view key, bool&) {
            if (key == "no") return Once(seenNo) && Int(level.no);
            if (key == "map") {
                level.map.reserve(kUsualBoughs);
                return Once(seenMap) && Array([&] {
                           level.map.emplace_back();
                           return BoughRecord(level.map.back());
                       });
            }
            return SkipValue(0);
        });
    }

    bool BoughRecord(Bough& bough) {
        bool seenValues = false;
        return Object([&](std::string_view key, bool&) {
            if (key != "values") return SkipValue(0);
            return Once(seenValues) && Codes(bough.values);
        });
    }

    // Gathered on the stack first, so that each bough allocates once.
    bool Codes(std::vector<int>& values) {
        std::array<int, 8> codes{};
        std::size_t count = 0;
        const bool read = Array([&] {
            int code = 0;
            if (!Int(code)) return false;
            if (count < codes.size()) {
                codes[count++] = code;
            } else {
                if (values.empty()) values.assign(codes.begin(), codes.end());
                values.push_back(code);
            }
            return true;
        });
        if (read && values.empty()) values.assign(codes.begin(), codes.begin() + count);
        return read;
    }

    // `member(key, seen)` reads the value after the colon; `seen` is one flag
    // per object, for the caller's single known key.
    template <class Member>
    bool Object(Member&& member) {
        if (!Take('{')) return false;
        bool seen = false;
        SkipWs();
        if (Take('}')) return true;
        for (;;) {
            SkipWs();
            std::string_view key;
            if (!String(key)) return false;
            SkipWs();
            if (!Take(':')) return false;
            SkipWs();
            if (!member(key, seen)) return false;
            SkipWs();
            if (Take('}')) return true;
            if (!Take(',')) return false;
        }
    }

    template <class Element>
    bool Array(Element&& element) {
        if (!Take('[')) return false;
        SkipWs();
        if (Take(']')) return true;
        for (;;) {
            SkipWs();
            if (!element()) return false;
            SkipWs();
            if (Take(']')) return true;
            if (!Take(',')) return false;
        }
    }

    // Plain ASCII without escapes; anything else is left to the general parser.
    bool String(std::string_view& out) {
        if (!Take('"')) return false;
        const char* start = p;
        while (p < end && *p != '"') {
            const auto c = static_cast<unsigned char>(*p);
            if (c < 0x20 || c >= 0x80 || c == '\\') return false;
            ++p;
        }
        if (p == end) return false;
        out = std::string_view(start, static_cast<std::size_t>(p - start));
        ++p;
        return true;
    }

    bool Int(int& out) {
        const bool negative = Take('-');
        if (p == end || !IsDigit(*p)) return false;
        if (*p == '0' && p + 1 < end && IsDigit(p[1])) return false;  // no leading zeros
        long long value = 0;
        while (p < end && IsDigit(*p)) {
            value = value * 10 + (*p++ - '0');
            if (value > static_cast<long long>(INT_MAX) + 1) return false;
        }
        if (p < end && (*p == '.' || *p == 'e' || *p == 'E')) return false;
        value = negative ? -value : value;
        if (value < INT_MIN || value > INT_MAX) return false;
        out = static_cast<int>(value);
        return true;
    }

    // Any JSON value this reader can vouch for, read and dropped.
    bool SkipValue(int depth) {
        if (depth > kMaxDepth || p == end) return false;
        switch (*p) {
            case '{':
                return Object([&](std::string_view, bool&) { return SkipValue(depth + 1); });
            case '[':
                return Array([&] { return SkipValue(depth + 1); });
            case '"': {
                std::string_view ignored;
                return String(ignored);
            }
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                return Number();
        }
    }

    bool Number() {
        Take('-');
        if (p == end || !IsDigit(*p)) return false;
        if (!Take('0')) Digits();
        if (Take('.') && !Digits()) return false;
        if (p < end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }

    bool Digits() {
        const char* start = p;
        while (p < end && IsDigit(*p)) ++p;
        return p != start;
    }

    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end - p) < word.size()) return false;
        if (std::string_view(p, word.size()) != word) return false;
        p += word.size();
        return true;
    }

    bool Take(char c) {
        if (p == end || *p != c) return false;
        ++p;
        return true;
    }

    void SkipWs() {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kUsualBoughs = 12;
    const char* p;
    const char* end;
};

}  // namespace

std::optional<LevelManager> ReadLevelDocumentFast(std::string_view text) {
    LevelManager manager;
    if (!Reader(text).Document(manager)) return std::nullopt;
    return manager;
}

}  // namespace model
