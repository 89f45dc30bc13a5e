// SPDX-License-Identifier: MIT
// This test program carries quantora's resource script, so the checks below
// read the very resources that quantora.exe is built with.
#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "host/windows/app_icons.h"
#include "host/windows/quantora_resources.h"

namespace numbrix::windows {
namespace {

#pragma pack(push, 2)
// Lays out one image entry exactly as stored in the resource. Two-byte packing keeps it at 14
// bytes; default alignment would pad it to 16 because of the DWORD, and every entry after the
// first would be read from the wrong place.
struct GroupIconEntry {
    BYTE width;  // 0 stands for 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

// Returns a view straight into the loaded program, so nothing is copied and nothing needs freeing.
// The view stays valid as long as the program is loaded. A resource that is not found gives an
// empty view, which callers check by size.
std::string_view resourceBytes(const wchar_t* name, const wchar_t* type) {
    const HRSRC found = ::FindResourceW(nullptr, name, type);
    if (found == nullptr) {
        return {};
    }
    const HGLOBAL loaded = ::LoadResource(nullptr, found);
    return {static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(nullptr, found)};
}

TEST(AppIcon, HasEveryImageSizeAt32BitsAndEachLoads) {
    const std::string_view group = resourceBytes(MAKEINTRESOURCEW(NUMBRIX_APP_ICON), RT_GROUP_ICON);
    ASSERT_GE(group.size(), sizeof(GroupIconHeader));
    const auto* header = reinterpret_cast<const GroupIconHeader*>(group.data());
    ASSERT_EQ(header->type, 1);
    // The entries follow the header without gaps. Six images give 6 + 6 * 14 = 90 bytes; any other
    // total means that the count or the layout is wrong, and the loop below would read past the
    // data.
    ASSERT_EQ(group.size(), sizeof(GroupIconHeader) + header->count * sizeof(GroupIconEntry));
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 1);

    std::vector<int> sizes;
    for (WORD i = 0; i < header->count; ++i) {
        const GroupIconEntry& entry = entries[i];
        // One byte cannot hold 256, so 0 takes its place. The same mapping is applied to the
        // height, which must equal the width.
        const int size = entry.width == 0 ? 256 : entry.width;
        sizes.push_back(size);
        SCOPED_TRACE(size);
        EXPECT_EQ(entry.height == 0 ? 256 : entry.height, size);
        EXPECT_EQ(entry.bitCount, 32);

        // Windows itself must be able to turn the stored image into an icon.
        const std::string_view image = resourceBytes(MAKEINTRESOURCEW(entry.id), RT_ICON);
        // The group entry and the image resource it points to each state a size, and the two must
        // agree.
        ASSERT_EQ(image.size(), entry.bytes);
        const HICON icon = ::CreateIconFromResourceEx(
            reinterpret_cast<PBYTE>(const_cast<char*>(image.data())),
            static_cast<DWORD>(image.size()), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr);
        // GetIconInfo creates new bitmaps that the caller must delete, separately from the icon.
        // An icon without a colour bitmap has only the mask, so the width is then taken from
        // there.
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(icon, &info));
        BITMAP bitmap{};
        ::GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap),
                     &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
        ::DestroyIcon(icon);
    }
    // Compared in stored order, so the images must run from the largest to the smallest, with none
    // missing, added or repeated.
    EXPECT_EQ(sizes, (std::vector<int>{256, 128, 64, 48, 32, 16}));

    // The window class asks for the icon by this number.
    const HICON small = static_cast<HICON>(::LoadImageW(
        ::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(NUMBRIX_APP_ICON), IMAGE_ICON, 16, 16, 0));
    EXPECT_NE(small, nullptr);
    ::DestroyIcon(small);
}

// The window's icon comes from the same resource, at every size it is shown.
TEST(AppIcon, WindowIconLoadsAtEachShownSize) {
    // Lives until the end of the test, so that the icon handles can be inspected. The loop deletes
    // only the bitmaps from GetIconInfo, not the icons.
    const AppIcons loaded;
    std::vector<int> sizes;
    for (const AppIcons::Sized& sized : loaded.icons()) {
        SCOPED_TRACE(sized.size);
        sizes.push_back(sized.size);
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(sized.icon, &info));
        BITMAP bitmap{};
        ::GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap),
                     &bitmap);
        EXPECT_EQ(bitmap.bmWidth, sized.size);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
    }
    EXPECT_EQ(sizes, std::vector<int>(std::begin(kWindowIconSizes), std::end(kWindowIconSizes)));
}

std::wstring ownPath() {
    wchar_t path[MAX_PATH * 4];
    const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    // The returned length leaves out the terminating null, so the string gets exactly the path.
    return {path, n};
}

// Loads the version resource of the running test program from its own file. If SetUp fails, the
// test body is skipped, so the tests can rely on a filled block_.
class VersionBlock : public ::testing::Test {
protected:
    void SetUp() override {
        const std::wstring path = ownPath();
        DWORD ignored = 0;
        const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_GT(size, 0u);
        block_.resize(size);
        ASSERT_TRUE(::GetFileVersionInfoW(path.c_str(), 0, size, block_.data()));
    }

    // VerQueryValueW returns a pointer into block_, and the text is copied out of it. The block
    // name in the query must match the one in the resource script, or every lookup ends as
    // "<missing>". That marker keeps an absent entry apart from a wrong one without a null
    // pointer.
    std::wstring text(const std::wstring& name) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring query = L"\\StringFileInfo\\040904b0\\" + name;
        if (!::VerQueryValueW(block_.data(), query.c_str(), &value, &length) || length == 0) {
            return L"<missing>";
        }
        return static_cast<const wchar_t*>(value);
    }

    std::vector<BYTE> block_;
};

TEST_F(VersionBlock, NamesTheProductAndItsVersion) {
    const struct {
        const char* label;
        const wchar_t* name;
        const wchar_t* expected;
    } cases[] = {
        {"ProductName", L"ProductName", L"Numbrix"},
        {"FileDescription", L"FileDescription", L"Numbrix"},
        {"InternalName", L"InternalName", L"quantora"},
        {"OriginalFilename", L"OriginalFilename", L"quantora.exe"},
        {"FileVersion", L"FileVersion", L"1.0.0+1"},
        {"ProductVersion", L"ProductVersion", L"1.0.0+1"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(text(c.name) == c.expected) << c.label;
    }
}

TEST_F(VersionBlock, FixedPartMatchesTheVersionTexts) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(Manifest, AsksForInvokerRightsPerMonitorDpiAndWindows10) {
    // Windows looks for an executable's own manifest under id 1.
    const std::string_view manifest = resourceBytes(MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_FALSE(manifest.empty());
    // A plain text search, so spacing and quoting in the manifest must match these pieces exactly.
    for (const char* part : {"level=\"asInvoker\"", ">PerMonitorV2</dpiAwareness>",
                             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
        EXPECT_NE(manifest.find(part), std::string_view::npos) << part;
    }
    // The loader refuses a manifest it cannot parse; an activation context made
    // from the resource proves it is well formed.
    ACTCTXW context{};
    context.cbSize = sizeof(context);
    // The flags tell CreateActCtxW which optional fields are filled in; without them the module
    // handle and resource name would be ignored.
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
    context.hModule = ::GetModuleHandleW(nullptr);
    context.lpResourceName = MAKEINTRESOURCEW(1);
    const std::wstring path = ownPath();
    context.lpSource = path.c_str();
    const HANDLE activation = ::CreateActCtxW(&context);
    ASSERT_NE(activation, INVALID_HANDLE_VALUE) << ::GetLastError();
    ::ReleaseActCtx(activation);
}

}  // namespace
}  // namespace numbrix::windows
