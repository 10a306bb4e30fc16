/*
 * Loads the configuration tables and checks them against each other and against fixed numbers. Row
 * counts, item indexes and mail placeholders are pinned, so a change of data has to be repeated
 * here. Other tests follow references between tables, such as from rewards to the catalogue and
 * from bundles to prices, or check the lookups and the box contents built on the tables.
 */
#include "data/box_contents.h"
#include "data/cfg_channel.h"
#include "data/cfg_collection.h"
#include "data/cfg_moru.h"
#include "data/cfg_progress.h"
#include "data/cfg_screen.h"
#include "data/cfg_shop.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace moru {
namespace {

using testing::ElementsAre;

// Picks the table by its type alone and adds its name to the message, since all the calls share
// this one line.
template <class Table>
void expectRows(int count)
{
    EXPECT_EQ(loadCfg<Table>().size(), count) << Table::name;
}

TEST(MetaTables, EveryTableLoadsWhole)
{
    expectRows<cfg_reward_id_key>(86);
    expectRows<cfg_reward_key_content>(32);
    expectRows<cfg_page_shop_overview>(7);
    expectRows<cfg_shop_market>(7);
    expectRows<cfg_sec_daily_special_shop>(63);
    expectRows<cfg_sec_limit_discount_shop>(186);
    expectRows<cfg_sec_diamonds_box_shop>(8);
    expectRows<cfg_sec_gold_box_shop>(23);
    expectRows<cfg_sec_royal_box_shop>(23);
    expectRows<cfg_sec_senior_box_shop>(3);
    expectRows<cfg_level_exp>(200);
    expectRows<cfg_honor_token>(35);
    expectRows<cfg_mission>(18);
    expectRows<cfg_arena_win_reward>(12);
    expectRows<cfg_cooperation_misc>(1);
    expectRows<cfg_moru_quality>(4);
    expectRows<cfg_moru_information>(14);
    expectRows<cfg_main_ui>(5);
    expectRows<cfg_menu>(7);
    expectRows<cfg_advertisement>(1);
    expectRows<cfg_emoji>(10);
    expectRows<cfg_emoji_cost>(1);
    expectRows<cfg_skin>(4);
    expectRows<cfg_message_id>(204);
    expectRows<cfg_channel>(3);
    expectRows<cfg_channel_2>(3);
    expectRows<cfg_ios_iap>(47);
    expectRows<cfg_market>(2);
}

TEST(MetaTables, ItemsKeepTheirNumbersOnTheWire)
{
    const auto& items = loadCfg<cfg_reward_id_key>();
    for (int index = 1; index <= items.size(); ++index)
        EXPECT_EQ(items.indexOf(items.at(index).key), index) << "keys are unique";
    for (int qxType = 1; qxType <= loadCfg<cfg_moru>().size(); ++qxType) {
        // Gold and diamond take the first two places, so moru type 1 is item 3. A row inserted
        // before the moru would shift all of them.
        EXPECT_EQ(item_key::moruType(items.at(qxType + 2).key), qxType);
        EXPECT_EQ(items.at(qxType + 2).name, loadCfg<cfg_moru>().at(qxType).name);
    }
    // These indexes stand for the items in messages, so new rows must not move them.
    const std::map<std::string, int> fixed{{"gold", 1},    {"diamond", 2}, {"QXRAN1", 47}, {"royal_token", 52},
                                           {"box101", 54}, {"box404", 85}, {"SK001", 86}};
    for (const auto& [key, index] : fixed)
        EXPECT_EQ(items.indexOf(key), index) << key;
    EXPECT_EQ(items.findKey(item_key::HONOR), nullptr);
    // A moru key needs QX and a plain number within the range of types: letters after it, a sign,
    // zero and a number beyond the range are all refused.
    for (const char* key : {"QXRAN3", "QX", "QX12x", "gold", "QX0000", "QX0045", "QX-001"})
        EXPECT_EQ(item_key::moruType(key), std::nullopt) << key;
}

TEST(MetaTables, EveryItemThatIsHandedOutIsInTheCatalogueAndEveryBoxHasContents)
{
    // Gathers keys from boxes, shops, tokens, arena rewards, missions and products. As a set it
    // checks a key once, however many tables hand it out.
    std::set<std::string> keys;
    const auto add = [&](const ItemList& items) {
        for (const ItemAmount& item : items)
            keys.insert(item.key);
    };
    for (const auto& [key, box] : loadCfg<cfg_reward_key_content>()) {
        // The box itself counts as an item too, besides what it holds.
        keys.insert(key);
        add(box.normal);
        for (const BoxRate& rate : box.rate)
            add({rate.item});
        for (const BoxSection& section : box.section)
            keys.insert(section.key);
    }
    for (const auto& [id, row] : loadCfg<cfg_shop_market>())
        keys.insert({row.rewardType, row.costType});
    for (const auto& row : loadCfg<cfg_sec_daily_special_shop>())
        add({row.reward});
    for (const auto& row : loadCfg<cfg_sec_limit_discount_shop>())
        add(row.rewardList);
    for (const auto& row : loadCfg<cfg_honor_token>())
        add({row.freeReward, row.vipReward});
    for (const auto& row : loadCfg<cfg_arena_win_reward>())
        add({row.reward});
    for (const auto& [id, row] : loadCfg<cfg_mission>())
        add(row.reward);
    for (const auto& [id, row] : loadCfg<cfg_ios_iap>())
        add(row.product);

    for (const std::string& key : keys) {
        EXPECT_NE(loadCfg<cfg_reward_id_key>().findKey(key), nullptr) << key;
        // Works both ways: a box key without contents fails, and so does a key with contents that
        // is not a box.
        EXPECT_EQ(loadCfg<cfg_reward_key_content>().find(key) != nullptr, item_key::isBoxReward(key)) << key;
    }
}

TEST(MetaTables, EverythingSoldForMoneyHasAPrice)
{
    std::vector<std::string> products = loadCfg<cfg_market>().at(currentChannel().market).product_id;
    for (const auto& bundle : loadCfg<cfg_sec_limit_discount_shop>())
        products.push_back(loadCfg<cfg_sec_limit_discount_shop_product>().productOf(bundle.type).value_or("none"));
    for (const std::string& id : products)
        EXPECT_GT(loadCfg<cfg_ios_iap>().at(id).price(currentChannel().currency), 0) << id;
    EXPECT_EQ(loadCfg<cfg_sec_limit_discount_shop_product>().productOf(13), "com.kq.vq.lengend.3");
}

TEST(MetaTables, ThresholdsRiseStrictlyAndCountAsReachedWhenMet)
{
    // reached gives the highest id whose threshold has been met. For level 200 at 10,485,000, one
    // point less gives 199 and the exact amount gives 200. Two equal thresholds would fail the
    // first check, because one point less would fall below both.
    const auto check = [](const auto& table) {
        for (int id = 1; id <= table.size(); ++id) {
            EXPECT_EQ(table.reached(table.threshold(id) - 1), id - 1);
            EXPECT_EQ(table.reached(table.threshold(id)), id);
        }
        // Amounts beyond the last threshold stay at the last id, and ids outside the table have
        // the threshold 0.
        EXPECT_EQ(table.reached(2'000'000'000), table.size());
        EXPECT_EQ(table.threshold(0), 0);
        EXPECT_EQ(table.threshold(table.size() + 1), 0);
    };
    check(loadCfg<cfg_level_exp>());
    check(loadCfg<cfg_honor_token>());
    EXPECT_EQ(loadCfg<cfg_level_exp>().threshold(200), 10'485'000);
}

TEST(MetaTables, UpgradeColumnsStartAtTheQualitysFirstLevel)
{
    const MoruQualityRow& legendary = loadCfg<cfg_moru_quality>().at(4);
    // The columns of this quality begin at level 7, so level 7 reads the first entry and level 14
    // the last. Level 15 is the maximum and has no further cost. Outside the columns the costs are
    // empty, while critDamage gives 0.
    EXPECT_EQ(legendary.costGold(6), std::nullopt);
    EXPECT_EQ(legendary.costGold(7), 4000);
    EXPECT_EQ(legendary.costNum(14), 200);
    EXPECT_EQ(legendary.costNum(15), std::nullopt);
    EXPECT_EQ(legendary.critDamage(7), 4);
    EXPECT_EQ(legendary.critDamage(15), 0);
    for (const MoruQualityRow& quality : loadCfg<cfg_moru_quality>())
        EXPECT_EQ(quality.maxLv(), 15);
}

TEST(MetaTables, AMissionsTargetFallsBackThroughItsOtherFields)
{
    const auto target = [](std::string_view text) {
        // The document is a temporary that lives until the return expression is done, so the
        // lambda hands back the plain amount.
        return JsonDocument("test", text).root().as<MissionRow::ExtraData>().amount;
    };
    // The amount wins over the gem value, gold wins over gem when there is no amount, and with
    // none of them the target is 1.
    EXPECT_EQ(target(R"({"gem": 9, "amount": 3})"), 3);
    EXPECT_EQ(target(R"({"gem": 9, "gold": 5})"), 5);
    EXPECT_EQ(target("{}"), 1);
}

TEST(MetaTables, MailTemplatesTakeTheValuesThatTheServerSends)
{
    // Keys are the placeholder letters in the order in which they stand in the text, so "sd" takes
    // a string and then a number. The server has to send its values in that order.
    const std::map<std::string, std::set<int>> expected{{"s%", {34, 39, 40}},
                                                        {"s", {133, 160, 308, 320, 332, 337, 342, 348}},
                                                        {"d", {61, 134, 341}},
                                                        {"dd", {157, 339}},
                                                        {"sd", {317, 345}}};
    std::map<std::string, std::set<int>> found;
    for (const auto& [id, row] : loadCfg<cfg_message_id>()) {
        // Message 115 is the one row without a text.
        EXPECT_EQ(row.message.has_value(), id != 115);
        const std::string text = row.message.value_or("");
        std::string marks;
        // Collects the character after each percent sign and then skips both. "%s%%" gives "s%",
        // as the second half of the doubled sign is not taken for a new placeholder.
        for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2))
            marks += text[at + 1];
        // Texts without placeholders are left out, so the expected map names just the rows that
        // take values.
        if (!marks.empty())
            found[marks].insert(id);
    }
    EXPECT_EQ(found, expected);
}

TEST(BoxContents, ListsCardsByTypeThenTheRestByQuality)
{
    using Kind = BoxEntry::Kind;
    // This box has one entry of each kind: a plain card, a section with a share and a maximum, and
    // a rate with its chance. Gold goes to the currency list and not to the main one.
    const BoxContents growth = gItemTool::getItemContainAllReward("box304");
    EXPECT_THAT(growth.currency, ElementsAre(BoxEntry{.key = "gold", .num = 200, .isBig = true}));
    EXPECT_THAT(growth.main, ElementsAre(BoxEntry{.key = "QXRAN1", .num = 10},
                                         BoxEntry{.kind = Kind::Section, .key = "QXRAN2", .percent = 50, .maxNum = 3},
                                         BoxEntry{.kind = Kind::Rate, .key = "QXRAN3", .num = 1, .percent = 20}));

    const BoxContents arms = gItemTool::getItemContainAllReward("box303");
    // The same entry is expected twice: in the main list after the card, and again first in the
    // rate list. QX0027 is found in the rate list alone.
    const BoxEntry bomb{.kind = Kind::Rate, .key = "QX0042", .num = 1, .percent = 50};
    EXPECT_THAT(arms.main, ElementsAre(BoxEntry{.key = "QX0001", .num = 12}, bomb));
    EXPECT_THAT(arms.rate, ElementsAre(bomb, testing::Field(&BoxEntry::key, "QX0027")));

    EXPECT_TRUE(gItemTool::getItemContainAllReward("box001").main.empty());
}

TEST(BoxContents, EveryBoxFitsTheSlotsOfTheBoxDetail)
{
    // Goes through the whole table, so a new box is checked as soon as it has a row. The limits
    // are one currency entry and four main ones.
    for (const auto& [key, box] : loadCfg<cfg_reward_key_content>()) {
        const BoxContents contents = gItemTool::getItemContainAllReward(key);
        EXPECT_LE(contents.currency.size(), 1) << key;
        EXPECT_LE(contents.main.size(), 4) << key;
    }
}

} // namespace
} // namespace moru
