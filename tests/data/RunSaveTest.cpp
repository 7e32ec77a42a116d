/*
 * Saves a run, restarts the game and resumes it, to check what the save brings back and when it is
 * refused. The fixture starts a run on the server, takes some loot and skills and saves at stage
 * 3; the tests then restart with StartAgain and load with Resume. Names and values of the save's
 * entries both pass through EncryptString, so a test that touches an entry has to encrypt its name
 * too.
 */
#include "data/RunSave.h"

#include <nlohmann/json.hpp>

#include "data/tables/Table_Skill.h"
#include "framework/AesOperation.h"
#include "platform/storage/Settings.h"
#include "support/ClientTest.h"

namespace ql {
namespace {

using AesOperation::EncryptString;

class RunSaveTest : public ClientTest {
protected:
    /// Saves a run in stage 3.
    RunSaveTest() {
        SignIn();
        Server().StartGame({});
        driver.Frame();
        // Kept before any loot is taken, so that a test can work out what the grant should still
        // hold afterwards.
        grant = Server().m_ChapterServerData;
        User().Set_GetItemInfo(120);
        User().Set_GetItemInfo("Scroll_0", 2);
        User().Set_GetItemInfo(grant.list_Item.at(0));
        // The skill that is added twice has to come back once, at level 2.
        for (const eSkill skill : {eSkill::a021_Blaze, eSkill::a005_DamageUP_50, eSkill::a005_DamageUP_50}) {
            User().Add_Skill(Table_Skill::Instance()->Row(skill));
        }
        User().InGameLv = 4;
        User().InGameAnger = 0.1f;
        User().IsInGameReincarnation = true;
        KXUtil::Save_InGameData(3);
    }

    void StartAgain() {
        driver.Restart();
        SignIn();
    }
    // False also when no answer has come by the end of the frame. The answer is a JSON string
    // whose text is JSON itself, hence the second parse.
    bool Resume() {
        bool restored = false;
        Server().Get_InGameData([&](const ServerInfo::Json& data) {
            restored = KXUtil::Set_InGameData_Stage(ServerInfo::Json::parse(data.get<std::string>()));
        });
        driver.Frame();
        return restored;
    }

    ChapterServerData grant;
};

TEST_F(RunSaveTest, ARunComesBackWholeWithItsLootTakenFromTheGrant) {
    KXUtil::Save_PCHP(777);
    KXUtil::Save_SelectSkills({4, 0, 7});
    StartAgain();
    EXPECT_EQ(KXUtil::Get_InGameData_Stage(), 3);
    ASSERT_TRUE(Resume());
    EXPECT_EQ(std::tie(User().InGameLv, User().InGameHP, User().InGameAnger, User().IsInGameReincarnation),
              std::tuple(4, 777, 0.1f, true));
    EXPECT_EQ(User().Get_MySkills().at(0).first, eSkill::a021_Blaze);
    EXPECT_EQ(HeldSkill(eSkill::a005_DamageUP_50)->Level, 2);
    EXPECT_EQ(User().Get_GetItemInfo_Gold(), 120);
    // The two scrolls and the first item were already picked up, so the resumed run must not be
    // able to hand them out again.
    EXPECT_EQ(Server().m_ChapterServerData.arr_MaxScroll[0], grant.arr_MaxScroll[0] - 2);
    EXPECT_EQ(Server().m_ChapterServerData.list_Item, std::vector(grant.list_Item.begin() + 1, grant.list_Item.end()));
    EXPECT_EQ(KXUtil::Load_SelectSKills(), "4/0/7");
    KXUtil::Save_SelectSkills({});
    EXPECT_EQ(KXUtil::Load_SelectSKills(), "");
}

TEST_F(RunSaveTest, AnotherKeySeesNoRun) {
    AesOperation::SetKey("0123456789abcdef");
    // The stage is looked up under an encrypted name, which the new key changes.
    EXPECT_EQ(KXUtil::Get_InGameData_Stage(), KXUtil::kNoRun);
}

TEST_F(RunSaveTest, ADamagedSaveIsClearedWithNothingHalfRestored) {
    StartAgain();
    const std::string stageEntry = EncryptString("InGame_CurMap");
    for (const char* name : {"InGame_CurMap", "InGame_Gold", "InGame_Item0", "InGame_Skill1", "InGame_PCAnger",
                             "InGame_PCReincarnation"}) {
        const std::string entry = EncryptString(name), sound = Settings::GetString(entry);
        // The first text is no encrypted value at all; the second decrypts well but means nothing
        // to the entry.
        for (const std::string& garbled : {std::string("?"), EncryptString("nonsense")}) {
            SCOPED_TRACE(std::string(name) + " " + garbled);
            // The refusal before has set the stage to -1, so it is put back first. The order
            // matters for InGame_CurMap, where the next line overwrites this same entry.
            Settings::SetString(stageEntry, EncryptString("3"));
            Settings::SetString(entry, garbled);
            EXPECT_FALSE(Resume());
            EXPECT_EQ(Settings::GetString(stageEntry), EncryptString("-1"));
        }
        // Mended again, so that the next name is the one fault in the save.
        Settings::SetString(entry, sound);
    }
    // After twelve refused attempts, nothing read before a fault may have reached the user.
    EXPECT_EQ(User().Get_GetItemInfo_Gold(), 0);
    EXPECT_TRUE(User().Get_MySkills().empty());
}

}  // namespace
}  // namespace ql
