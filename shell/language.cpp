// Texts: the lookup pass, the label protocol, the language picker and its stored choice.
#include "runtime/names.h"
#include "shell/languages.h"
#include "shell/main.h"
#include "shell/save.h"

namespace shell {

namespace {
void setTextAt(rt::Element* from, std::string_view path, const std::string& text) {
    if (!from) return;
    if (auto* field = from->find(path)) field->setText(text);
}
}  // namespace

void Main::resetfun() {
    getstring1_ = "IDS_TR_PLAY=";
    getstring7_ = "IDS_TR_Title=";
}

void Main::referstring() {
    getstring1_.reset();
    getstring2_.reset();
    getstring7_.reset();
}

void Main::getLanguage() {
    auto text = [this](const std::string& key) { return lookupText(tables_, strloc_, key); };
    rt::Element* view = main_.get();
    if (getstring1_) setTextAt(view, "play_btn.txt", text(*getstring1_));
    if (getstring2_) setTextAt(view, "more_btn.txt", text(*getstring2_));
    setTextAt(view, "gamesClose_mc.aru.txt", text(getstring3_));
    setTextAt(view, "gamesClose_mc.yes_btn.txt", text(getstring4_));
    setTextAt(view, "gamesClose_mc.no_btn.txt", text(getstring5_));
    if (getstring7_) setTextAt(view, "title1.txt", text(*getstring7_));
    if (commanString1_) commanString2_ = text(*commanString1_);
}

std::string Main::labelText(const std::string& key) {
    commanString1_ = key;
    getLanguage();
    return commanString2_;
}

void Main::applyLanguage() { stage_.setLanguage(languages()[static_cast<std::size_t>(strloc_)].code); }

// --- the language picker ------------------------------------------------------------------

void Main::startfunloc() {
    auto* box = screenElement("combobox");
    auto* list = screenElement("langbox");
    if (!box || !list) return;
    const auto& langs = languages();
    setTextAt(box, "txt", loc1_ ? *loc1_ : langs[1].displayName);
    if (auto* flag = box->child("flag")) {
        if (loc1_ && loc2_) flag->gotoAndStop(static_cast<int>(*loc2_));
        else flag->gotoAndStop(langs[1].flagState);
    }
    list->setVisible(false);
    box->onPress([this](rt::Element&) { showLanguageBox(true); });
    for (rt::Element* e : {box, list}) {
        e->onOver([this](rt::Element&) { showLanguageBox(true); });
        e->onOut([this](rt::Element&) { showLanguageBox(false); });
    }
    for (int i = 1; i <= kLanguageCount; ++i) {
        auto* entry = list->child("lb" + std::to_string(i));
        if (!entry) continue;
        setTextAt(entry, "txt", langs[static_cast<std::size_t>(i)].displayName);
        if (auto* flag = entry->child("flag")) flag->gotoAndStop(langs[static_cast<std::size_t>(i)].flagState);
        entry->onPress([this](rt::Element& e) { click_fun(e); });
    }
}

void Main::showLanguageBox(bool shown) {
    if (auto* list = screenElement("langbox")) list->setVisible(shown);
}

void Main::click_fun(rt::Element& entry) {
    auto index = rt::numberAfterPrefix(entry.name(), 2);
    if (!index || !validLanguage(*index)) return;
    strloc_ = *index;
    auto* txt = entry.child("txt");
    auto* flag = entry.child("flag");
    loc1_ = txt ? txt->text() : languages()[static_cast<std::size_t>(strloc_)].displayName;
    loc2_ = flag ? flag->state() : strloc_;
    if (auto* box = screenElement("combobox")) {
        setTextAt(box, "txt", *loc1_);
        if (auto* boxFlag = box->child("flag")) boxFlag->gotoAndStop(static_cast<int>(*loc2_));
    }
    applyLanguage();
    setRatePicture();
    getLanguage();
    loadcook();
    showLanguageBox(false);
}

void Main::loadcook() {
    store_->set("strloc", static_cast<double>(strloc_));
    if (loc1_) store_->set("loc1", *loc1_);
    if (loc2_) store_->set("loc2", *loc2_);
    save(*store_);
}

}  // namespace shell
