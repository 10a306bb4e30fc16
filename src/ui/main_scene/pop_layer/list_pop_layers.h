/// The pop-ups of the menu that are one list: both rankings, the battle records, the mailbox and the update notes.
#pragma once

#include "host/widget/list_view.h"
#include "ui/base/base_pop_layer.h"
#include "ui/tool/ui_tool.h"

namespace moru {

class ListPopLayer : public BasePopLayer {
protected:
    explicit ListPopLayer(std::string csbPath) : BasePopLayer({.csbPath = std::move(csbPath)}) {}

    /// Replaces the rows by one for each record.
    template <class Row, class Record>
    void showRows(const std::vector<Record>& records)
    {
        _lvPnl.removeAllItems();
        for (const Record& record : records)
            _lvPnl.pushBackItem(host::make<Row>()).setData(record);
        // Rows far down would otherwise rasterise their names and figures in the frames that scroll them into view.
        // Their icons are among the pictures that the loading screen makes ready.
        gUITool::preloadTexts(_lvPnl);
    }

    host::ListView& _lvPnl = widget<host::ListView>("lvPnl");
};

// These three ask the server when they are made, and fill with its answer.

class BattlePvpRank final : public ListPopLayer {
public:
    BattlePvpRank();
    static void open() { openPopUp<BattlePvpRank>(); }

private:
    void regEvent() override;
    void updateView() override;
};

class BattleCooperatePvpRank final : public ListPopLayer {
public:
    BattleCooperatePvpRank();
    static void open() { openPopUp<BattleCooperatePvpRank>(); }

private:
    void regEvent() override;
    void updateView() override;
};

class BattleRecordPanel final : public ListPopLayer {
public:
    BattleRecordPanel();
    static void open() { openPopUp<BattleRecordPanel>(); }

private:
    void regEvent() override;
    void updateView() override;
};

/// Asks for the battle records and shows nothing. No screen opens it.
class ShopSecSurePopLayer final : public BasePopLayer {
public:
    ShopSecSurePopLayer();
    static void open() { openPopUp<ShopSecSurePopLayer>(); }
};

// These two show what their store holds when they open.

class EmailMessagePanel final : public ListPopLayer {
public:
    EmailMessagePanel() : ListPopLayer("csb/view_node/view_email_message.csb") {}
    static void open() { openPopUp<EmailMessagePanel>(); }

private:
    void initView() override;
};

class VersionDescPanel final : public ListPopLayer {
public:
    VersionDescPanel() : ListPopLayer("csb/view_node/view_version_desc.csb") {}
    static void open() { openPopUp<VersionDescPanel>(); }

private:
    void initView() override;
    void createText(double fontSize, host::HAlign alignment, std::string_view text);
};

} // namespace moru
