// SPDX-License-Identifier: MIT
#include "host/windows/system_theme.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace numbrix::windows {
namespace {

constexpr wchar_t kKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kValue[] = L"AppsUseLightTheme";

// Puts the user's theme value into the registry for one test and restores
// whatever was there before.
class ThemeRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        // The first call passes no buffer and only learns the type and size; the second fetches
        // the data. hadValue_ becomes true only if both succeed. Any type is accepted, so even an
        // unusual value can be put back.
        DWORD size = 0;
        if (::RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_ANY, &savedType_, nullptr,
                           &size) == ERROR_SUCCESS) {
            saved_.resize(size);
            hadValue_ = ::RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_ANY, &savedType_,
                                       saved_.data(), &size) == ERROR_SUCCESS;
        }
    }
    void TearDown() override {
        if (hadValue_) {
            ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, savedType_, saved_.data(),
                              static_cast<DWORD>(saved_.size()));
        } else {
            // With no value saved, the one a test has set is deleted so that the registry again
            // holds none.
            removeValue();
        }
    }

    static void setDword(DWORD value) {
        ASSERT_EQ(
            ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &value, sizeof(value)),
            ERROR_SUCCESS);
    }
    static void setText(const wchar_t* text) {
        // The size is in bytes and includes the terminating null, as REG_SZ data requires: for "0"
        // that is (1 + 1) * 2 = 4.
        const DWORD bytes = static_cast<DWORD>((std::wstring(text).size() + 1) * sizeof(wchar_t));
        ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_SZ, text, bytes),
                  ERROR_SUCCESS);
    }
    // Deletes only the value, not its key. The result is ignored because the value may already be
    // absent.
    static void removeValue() { ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue); }

private:
    bool hadValue_ = false;
    DWORD savedType_ = 0;
    std::vector<BYTE> saved_;
};

TEST_F(ThemeRegistry, DarkOnlyForZero) {
    const struct {
        DWORD value;
        // Only 0 asks for dark; any other number counts as light, including the largest DWORD.
        bool dark;
    } cases[] = {{0, true}, {1, false}, {2, false}, {0xFFFFFFFF, false}};
    for (const auto& c : cases) {
        setDword(c.value);
        EXPECT_EQ(systemPrefersDarkTitleBar(), std::optional<bool>(c.dark)) << c.value;
    }
}

TEST_F(ThemeRegistry, NothingWhenValueIsMissingOrNotANumber) {
    removeValue();
    EXPECT_EQ(systemPrefersDarkTitleBar(), std::nullopt);
    // The text "0" must not be read as the number 0, which would mean dark.
    setText(L"0");
    EXPECT_EQ(systemPrefersDarkTitleBar(), std::nullopt);
}

TEST_F(ThemeRegistry, FollowsChangesWhileRunning) {
    // The second answer must differ within the same process, so a result cached at the first call
    // would fail.
    setDword(0);
    EXPECT_EQ(systemPrefersDarkTitleBar(), std::optional<bool>(true));
    setDword(1);
    EXPECT_EQ(systemPrefersDarkTitleBar(), std::optional<bool>(false));
}

TEST(SystemThemeChange, RecognisesColourAndThemeBroadcasts) {
    // WM_SETTINGCHANGE carries the name of the changed area as a string pointer in lParam, so
    // these arrays stand in for what Windows would send.
    static const wchar_t kTheme[] = L"ImmersiveColorSet";
    static const wchar_t kOther[] = L"Environment";
    static const wchar_t kPrefix[] = L"ImmersiveColor";
    // The whole name has to match, so the shorter prefix is rejected. A null lParam must not be
    // followed as a pointer. WM_SIZE gets the matching text too, to show that the message is
    // checked as well as the string.
    const struct {
        const char* name;
        UINT message;
        LPARAM lparam;
        bool change;
    } cases[] = {
        {"colourisation", WM_DWMCOLORIZATIONCOLORCHANGED, 0, true},
        {"theme setting", WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(kTheme), true},
        {"other setting", WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(kOther), false},
        {"prefix only", WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(kPrefix), false},
        {"setting without area", WM_SETTINGCHANGE, 0, false},
        {"unrelated message", WM_SIZE, reinterpret_cast<LPARAM>(kTheme), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSystemThemeChange(c.message, c.lparam), c.change) << c.name;
    }
}

}  // namespace
}  // namespace numbrix::windows
