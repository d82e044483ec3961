// Texts: the lookup pass, the label protocol, the language picker and its stored choice.
#include "runtime/names.h"
#include "shell/languages.h"
#include "shell/main.h"
#include "shell/save.h"

namespace shell {

namespace {
// A missing start element or path is ignored, which lets one lookup pass serve every screen,
// whatever fields it has.
void setTextAt(rt::Element* from, std::string_view path, const std::string& text) {
    if (!from) return;
    if (auto* field = from->find(path)) field->setText(text);
}
}  // namespace

void Main::setTitleKeys() {
    playKey_ = "IDS_TR_PLAY=";
    titleKey_ = "IDS_TR_Title=";
}

// Called by the screens' entry steps. A key left set would be looked up again at the next pass and
// written into any field of the same name on the new screen. The exit dialog's keys stay, as the
// dialog can appear on every screen.
void Main::clearScreenKeys() {
    playKey_.reset();
    moreGamesKey_.reset();
    titleKey_.reset();
}

// One pass writes every text whose key is set and whose field is on the current screen, in the
// language strloc_ names. It must run again after a change of either, since nothing else refreshes
// the fields.
void Main::showTexts() {
    auto text = [this](const std::string& key) { return lookupText(tables_, strloc_, key); };
    rt::Element* view = main_.get();
    if (playKey_) setTextAt(view, "play_btn.txt", text(*playKey_));
    if (moreGamesKey_) setTextAt(view, "more_btn.txt", text(*moreGamesKey_));
    setTextAt(view, "gamesClose_mc.aru.txt", text(exitQuestionKey_));
    setTextAt(view, "gamesClose_mc.yes_btn.txt", text(exitYesKey_));
    setTextAt(view, "gamesClose_mc.no_btn.txt", text(exitNoKey_));
    if (titleKey_) setTextAt(view, "title1.txt", text(*titleKey_));
    if (labelKey_) labelValue_ = text(*labelKey_);
}

// The key has to be in place before the pass, which leaves the text in labelValue_. The key stays
// set, so later passes look up the last label asked for again.
std::string Main::labelText(const std::string& key) {
    labelKey_ = key;
    showTexts();
    return labelValue_;
}

// strloc_ indexes the table directly and must lie in 1 to 33; the stored value and the picked one
// are both checked before they get here.
void Main::applyLanguage() { stage_.setLanguage(languages()[static_cast<std::size_t>(strloc_)].code); }

// --- the language picker ------------------------------------------------------------------

void Main::setUpLanguagePicker() {
    auto* box = screenElement("combobox");
    auto* list = screenElement("langbox");
    if (!box || !list) return;
    const auto& langs = languages();
    // With nothing stored the picker shows entry 1, English. The flag follows the store only if
    // both the name and the flag state are there.
    setTextAt(box, "txt", storedLanguageName_ ? *storedLanguageName_ : langs[1].displayName);
    if (auto* flag = box->child("flag")) {
        if (storedLanguageName_ && storedFlagState_) flag->gotoAndStop(static_cast<int>(*storedFlagState_));
        else flag->gotoAndStop(langs[1].flagState);
    }
    list->setVisible(false);
    box->onPress([this](rt::Element&) { showLanguageBox(true); });
    // The list carries the same handlers as the box: leaving the box hides the list, and moving
    // onto the list shows it again, so that an entry can be reached.
    for (rt::Element* e : {box, list}) {
        e->onOver([this](rt::Element&) { showLanguageBox(true); });
        e->onOut([this](rt::Element&) { showLanguageBox(false); });
    }
    for (int i = 1; i <= kLanguageCount; ++i) {
        auto* entry = list->child("lb" + std::to_string(i));
        if (!entry) continue;
        setTextAt(entry, "txt", langs[static_cast<std::size_t>(i)].displayName);
        if (auto* flag = entry->child("flag")) flag->gotoAndStop(langs[static_cast<std::size_t>(i)].flagState);
        entry->onPress([this](rt::Element& e) { chooseLanguage(e); });
    }
}

void Main::showLanguageBox(bool shown) {
    if (auto* list = screenElement("langbox")) list->setVisible(shown);
}

void Main::chooseLanguage(rt::Element& entry) {
    // Entries are named "lb" and their index, so "lb12" gives 12. A name without a valid index
    // changes nothing.
    auto index = rt::numberAfterPrefix(entry.name(), 2);
    if (!index || !validLanguage(*index)) return;
    strloc_ = *index;
    auto* txt = entry.child("txt");
    auto* flag = entry.child("flag");
    // The choice is kept as the entry shows it; the table's name and the index serve only when the
    // entry lacks that child.
    storedLanguageName_ = txt ? txt->text() : languages()[static_cast<std::size_t>(strloc_)].displayName;
    storedFlagState_ = flag ? flag->state() : strloc_;
    if (auto* box = screenElement("combobox")) {
        setTextAt(box, "txt", *storedLanguageName_);
        if (auto* boxFlag = box->child("flag")) boxFlag->gotoAndStop(static_cast<int>(*storedFlagState_));
    }
    // These three steps all read strloc_, so they must come after it is set.
    applyLanguage();
    setRatePicture();
    showTexts();
    storeLanguage();
    showLanguageBox(false);
}

void Main::storeLanguage() {
    store_->set("strloc", static_cast<double>(strloc_));
    if (storedLanguageName_) store_->set("loc1", *storedLanguageName_);
    if (storedFlagState_) store_->set("loc2", *storedFlagState_);
    // One save at the end covers all the values set above. readLanguageKeys() reads them back at
    // the next start.
    save(*store_);
}

}  // namespace shell
