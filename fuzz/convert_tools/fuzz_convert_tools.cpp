// SPDX-License-Identifier: MIT
// Drives a converter or everyday calculator with actions, one per line: the
// first line names a tool of `numbrix-cli convert` ("length", "temperature",
// "currency", "bmi", ...), every later line is one of its actions ("key:5",
// "back", "clear", "row:1", "from:km", "sign", "filter:eu", "currency:1:EUR",
// "rate:18", "go", "weight:lb", ...); other lines are unknown actions and
// change nothing. After every action the state is read as the command prints
// it. Besides a crash, a hang or undefined behaviour, it is a fault when
// - the state holds text that is not valid UTF-8, or
// - a text the user types into (a converter's input, the GST amount, the
//   discount's price and discount, the BMI's weight and height) holds a group
//   separator: typing goes on from the number, never from its grouped text.
#include <QHash>
#include <QString>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/controller_registry.h"
#include "app/core/settings_access.h"
#include "cli/convert_tool_registry.h"

using namespace numbrix;

namespace {

class MemoryStore final : public KeyValueStore {
public:
    std::optional<QString> read(const QString& key) const override {
        const auto it = values_.constFind(key);
        return it == values_.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    void write(const QString& key, const QString& text) override { values_.insert(key, text); }

private:
    QHash<QString, QString> values_;
};

// The typed-into texts of every tool's state.
constexpr const char* kTypedFields[] = {"input", "amount", "price", "discount", "weight", "height"};

[[noreturn]] void fail(const std::string& what, const nlohmann::ordered_json& state) {
    std::fprintf(
        stderr, "%s: %s\n", what.c_str(),
        state.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
    std::abort();
}

void checkState(const nlohmann::ordered_json& state) {
    try {
        (void)state.dump();  // strict: throws on text that is not valid UTF-8
    } catch (const nlohmann::ordered_json::exception&) {
        fail("state text is not valid UTF-8", state);
    }
    for (const char* field : kTypedFields) {
        const auto it = state.find(field);
        if (it != state.end() && it->is_string() &&
            it->get_ref<const std::string&>().find(',') != std::string::npos) {
            fail(std::string("typed text '") + field + "' holds a group separator", state);
        }
    }
}

// Installs a fresh settings store and opens a page of its own for one input,
// so that no remembered unit or controller is carried into the next input:
// the controllers registered meanwhile are discarded when the page closes.
class FreshRun {
public:
    FreshRun() {
        setSettingsStore(&store_);
        ControllerRegistry::instance().pagePushed(QStringLiteral("FuzzScreen"));
    }
    ~FreshRun() {
        ControllerRegistry::instance().pagePopped();
        setSettingsStore(nullptr);
    }
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;

private:
    MemoryStore store_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t firstLineEnd = input.find('\n');
    const std::string toolName(input.substr(0, firstLineEnd));
    input = firstLineEnd == std::string_view::npos ? std::string_view()
                                                   : input.substr(firstLineEnd + 1);

    const FreshRun run;
    std::unique_ptr<cli::ConvertTool> tool = cli::makeConvertTool(toolName);
    if (!tool) {
        return -1;  // not a tool: not worth keeping in the corpus
    }
    checkState(tool->state());
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        tool->apply(std::string(input.substr(0, end)));
        checkState(tool->state());
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    tool.reset();
    return 0;
}
