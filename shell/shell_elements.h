#pragma once
// The shell's element classes: the label elements, the preloader and the more-games panel.
// They reach the shell through a ShellLink, which goes quiet once the shell has gone.
#include <array>
#include <memory>
#include <string>

#include "runtime/element.h"
#include "runtime/stage.h"
#include "shell/label_table.h"

namespace shell {

class Main;

struct ShellLink {
    Main* main = nullptr;
    std::weak_ptr<int> alive;
    Main* get() const { return alive.expired() ? nullptr : main; }
};

// Defines the classes behind the shell's symbols on the stage.
void defineShellElements(rt::Stage& stage, const ShellLink& link);

// A label element: 0 ms after it is displayed it runs the label protocol with its key and
// shows the text found in its child `txt`.
class Label : public rt::Element {
public:
    Label(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, ShellLink link, LabelDef def);
    void init() override;
    // The key asked for now (the sound switch's follows its state).
    std::string key() const;
    // Runs the protocol 0 ms from now.
    void refreshLater();

private:
    ShellLink link_;
    LabelDef def_;
};

// The loading view's preloader (PreloaderClass): counts up once per display tick towards
// the loaded share and, when all is loaded and 100 ticks have passed, lets the shell go on
// after one second.
class Preloader : public rt::Element {
public:
    Preloader(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, ShellLink link);
    ~Preloader() override;
    void init() override;
    void loadSwf();

    double loadedval = 0;
    double txtPerct = 0;
    bool loadingVar = false;

private:
    void stopChecking();
    ShellLink link_;
    rt::ListenerId tick_ = 0;
};

// The more-games panel gamesPanel_mc: a list of 17 entries that scrolls by 162 under two
// pulsing arrows, each entry opening a store page; a close button slides the panel away.
class MoreGamesPanel : public rt::Element {
public:
    static constexpr double kScrollStep = 162;
    static constexpr double kScrollMs = 500;
    // The list shows through a window of the panel; entries outside it are not drawn.
    static constexpr double kWindowTop = -162;
    static constexpr double kWindowBottom = 162;

    MoreGamesPanel(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, ShellLink link);
    ~MoreGamesPanel() override;
    void init() override;
    bool movePanVar() const { return movePanVar_; }

private:
    void scrollUp();
    void scrollDown();
    void openLink(rt::Element& entry);
    void close();
    void clipToWindow();

    ShellLink link_;
    bool movePanVar_ = false;
    std::array<std::string, 18> linkArray_;
    rt::ListenerId tick_ = 0;
};

// A two-state check box (1 clear, 2 ticked) with a caption `label`; a click toggles it.
class CheckBox : public rt::Element {
public:
    using rt::Element::Element;
    void init() override;
};

// The number at the end of a family name: the last character of a five-character name
// ("levl6"), the last two otherwise ("levl12", "link17").
int trailingNumber(const std::string& name);

}  // namespace shell
