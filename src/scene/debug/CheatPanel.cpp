/*
 * Builds the developers' controls for currencies, cards and board shortcuts. BuildCheatPanel adds
 * a TestToolUI to a slider at the right edge, hands the slider to the DebugMenu and fills a column
 * with rows whose buttons call the tool. The amounts pass through text: AddField returns the label
 * that shows the input, and the tool keeps it for its commands. BuildAddMoney makes a similar row
 * for AddMoney, which stands apart from the panel.
 */
#include "scene/debug/CheatPanel.h"

#include "platform/ui/TextInput.h"
#include "scene/debug/DebugParts.h"
#include "services/debug/AddMoney.h"
#include "services/debug/DebugMenu.h"
#include "services/debug/TestToolUI.h"

namespace {

constexpr float ROW_WIDTH = 272;
constexpr float ROW_HEIGHT = 64;

using Command = void (TestToolUI::*)() const;

// The result is the text that the commands read.
Widget<Text> AddField(const Container& row, std::string name, std::string_view icon, std::string_view text,
                      float width) {
    const auto box = row.Picture("ui/text_field").Sized(width, ROW_HEIGHT).Solid();
    box.Icon(icon, 30).At(Anchor::Left, 24, 0);
    const auto label = box.Group("Window").Fill(44, 10, 10, 10).Value(Ink::Dark(26));
    auto& input = box.Add<TextInput>();
    // The input gets its label before its first text, so that SetText already has a label to show
    // it in.
    input.name = std::move(name);
    input.label = label;
    input.SetText(text);
    return label;
}

Widget<RippleButton> AddSign(const Container& row, Tone tone, std::string_view sign) {
    return AddToolButton(row, tone, sign, ROW_HEIGHT, ROW_HEIGHT);
}

// `name` is what the operations' names end in.
Widget<Text> AddCurrency(const Container& list, const std::string& name, std::string_view icon, Command add,
                         Command spend) {
    const auto row = list.Row(4).Sized(0, ROW_HEIGHT);
    // For "Coin" the field is named "TestToolUI.Coin" and the buttons "AddCoin" and "SpendCoin".
    // The field's 136, two buttons of 64 and two gaps of 4 add up to ROW_WIDTH, 272.
    const auto field = AddField(row, "TestToolUI." + name, icon, "1000", 136);
    AddSign(row, Tone::Confirm, "+").Calls(add, "Add" + name);
    AddSign(row, Tone::Danger, "−").Calls(spend, "Spend" + name);
    return field;
}

Widget<RippleButton> AddCommand(const Container& list, std::string_view caption, Tone tone = Tone::Navigate) {
    return AddToolButton(list, tone, caption, ROW_WIDTH, ROW_HEIGHT);
}

}  // namespace

TestToolUI& BuildCheatPanel(const Container& canvas, DebugMenu& menu) {
    const auto slider = canvas.Group("Cheats").At(Anchor::Right, 0, 0).Hidden();
    auto& tool = slider.Add<TestToolUI>();
    tool.parrent = slider;
    menu.toolHack = slider;

    // The tab is 104 wide and sits at -52, so it ends where the sheet begins. The sheet is shifted
    // right by half its width and thus lies beyond the screen's edge until the slider moves.
    const auto tab = AddToolButton(slider, Tone::Relic, "Show", 104, 68).At(-52, 260);
    tab.Calls(&TestToolUI::ShowOrHide, "ShowOrHide");
    tool.showLabel = tab.Owner().GetInChildren<Text>(Among::All);

    const auto sheet =
        slider.Picture("ui/panel_dark").At(TestToolUI::WIDTH / 2, 0).Sized(TestToolUI::WIDTH, 900).Solid();
    const auto list = sheet.Column(8).At(0, 4).Sized(ROW_WIDTH, 0);
    tool.coinText = AddCurrency(list, "Coin", "icons/coin", &TestToolUI::AddCoin, &TestToolUI::SpendCoin);
    tool.gemText = AddCurrency(list, "Gem", "icons/gem", &TestToolUI::AddGem, &TestToolUI::SpendGem);
    tool.beanText = AddCurrency(list, "Bean", "icons/relic", &TestToolUI::AddBean, &TestToolUI::SpendBean);

    const auto cards = list.Row(4).Sized(0, ROW_HEIGHT);
    // With one button instead of two the field may be wider: 204, a gap of 4 and 64 again make
    // 272.
    tool.cardText = AddField(cards, "TestToolUI.Card", "icons/cannon", "1", 204);
    AddSign(cards, Tone::Confirm, "+").Calls(&TestToolUI::AddCard, "AddCard");

    AddCommand(list, "Best cannon").Calls(&TestToolUI::AddCard2, "AddCard2");
    AddCommand(list, "Mystery box").Calls(&TestToolUI::AddSpecialCannon, "AddSpecialCannon");
    AddCommand(list, "Pig").Calls(&TestToolUI::AddGoldBox, "AddGoldBox");
    AddCommand(list, "Fill the board").Calls(&TestToolUI::AddAllCard, "AddAllCard");
    AddCommand(list, "Open all cells").Calls(&TestToolUI::ExpandAll, "ExpandAll");
    // Starts without a caption; the tool keeps the button itself.
    tool.autoMergeBtn = AddCommand(list, "", Tone::Gold).Calls(&TestToolUI::AutoMerge, "AutoMerge");
    // The menu is passed as the target because it lives on another object than the slider.
    AddCommand(list, "Close", Tone::Danger).Calls(menu, &DebugMenu::HideToolHack, "HideToolHack");
    // The height follows from the number of rows, so this must come after the last one. The 11
    // rows here give 11 * 72 + 36 = 828, which replaces the provisional 900.
    sheet.Sized(TestToolUI::WIDTH, float(list.Inside().Children().size()) * (ROW_HEIGHT + 8) + 36);
    return tool;
}

void BuildAddMoney(const Container& parent) {
    const auto row = parent.Row(8).Sized(0, ROW_HEIGHT);
    auto& money = row.Add<AddMoney>();
    money.coinTxt = AddField(row, "AddMoney.coinTxt", "icons/coin", "1e6", 340);
    AddSign(row, Tone::Confirm, "+").Calls(&AddMoney::AddCoin, "AddCoin");
    AddSign(row, Tone::Danger, "−").Calls(&AddMoney::SpendCoin, "SpendCoin");
}
