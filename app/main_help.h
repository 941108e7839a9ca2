#pragma once
#include <QString>

#include <array>
#include <span>

#include "framework/design_window.h"

class QComboBox;
class QRadioButton;

namespace drillwick {

class StaticText;

// The program-help window: five tabs of fixed text. Its level popup and type
// buttons only show descriptions; they are not the main window's choices.
class MainHelp : public DesignWindow {
    Q_OBJECT
public:
    static std::span<const ControlDesign> Design();
    void BuildDesign() override;

    // The description of type button `type` (1 to 3) at level row `row`; any
    // row other than 0 to 3 has the "Decimals" texts.
    static QString Description(int row, int type);

    void PushButton1_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void PopupMenu1_Open();
    void PopupMenu1_Change();

protected:
    void ConnectHandlers() override;
    void Event_Open() override;

private:
    void ShowDescription(int type);

    // The controls the handlers use, looked up once when the design is built.
    QComboBox* PopupMenu1 = nullptr;
    std::array<QRadioButton*, 3> RadioButtons{};  // RadioButton1 to RadioButton3
    std::array<StaticText*, 3> TypeLabels{};      // StaticText3, StaticText11, StaticText13
    StaticText* StaticText4 = nullptr;            // the chosen type's description
    StaticText* StaticText41 = nullptr;           // the note on the decimal separator
};

} // namespace drillwick
