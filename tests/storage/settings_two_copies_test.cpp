// SPDX-License-Identifier: MIT
// Two copies of the program open at once on one folder, each changing units
// in turn, as a user with two windows would: every copy's choices must
// survive the other's rewrites, and a key both change holds the last choice.
#include "storage/settings_codec.h"
#include "store_child_process.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace numbrix::test {
namespace {

constexpr int kChangesEach = 40;

struct Copy {
    const char* name;
    const char* ownKey;  // changed by this copy only
};

TEST(SettingsTwoCopiesTest, EachCopyKeepsTheOthersChanges) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeBytes(folder.filePath("numbrix.gs"), R"({"volumeFromUnit":"l"})");
    const Copy copies[] = {{"a", "massFromUnit"}, {"b", "fromUnit"}};
    StoreChild a(folder.path());
    StoreChild b(folder.path());
    ASSERT_TRUE(a.started() && b.started());
    StoreChild* children[] = {&a, &b};

    std::string expected[2];  // each copy's last value of its own key
    for (int change = 0; change < kChangesEach; ++change) {
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE("change " + std::to_string(change) + " of copy " + copies[i].name);
            const std::string value = std::string(copies[i].name) + std::to_string(change);
            // Every other change also goes to a key both copies write.
            ASSERT_EQ(children[i]->command("write " + std::string(copies[i].ownKey) + " " + value),
                      "ok");
            if (change % 2 == 0) {
                ASSERT_EQ(children[i]->command("write toUnit " + value), "ok");
            }
            expected[i] = value;

            const auto data = readBytes(folder.filePath("numbrix.gs"));
            ASSERT_TRUE(data.has_value());
            const auto document = decodeSettings(*data);
            ASSERT_TRUE(document && document->is_object()) << *data;
            EXPECT_EQ(document->value("volumeFromUnit", ""), "l") << *data;
            const int copiesThatWrote = change == 0 ? i + 1 : 2;
            for (int j = 0; j < copiesThatWrote; ++j) {
                EXPECT_EQ(document->value(copies[j].ownKey, ""), expected[j]) << *data;
            }
            if (change % 2 == 0) {
                EXPECT_EQ(document->value("toUnit", ""), value) << *data;
            }
            EXPECT_EQ(readBytes(folder.filePath("numbrix.bak")), data);
            if (HasFailure()) {
                return;
            }
        }
    }
    for (StoreChild* child : children) {
        int exitCode = -1;
        const QStringList warnings = child->finish(exitCode);
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace numbrix::test
