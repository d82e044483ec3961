/*
 * Puts the rating question on the stage and keeps the player's answer as a non-zero number in the
 * store. create supplies the button texts and so has to come before show. show builds the dialog
 * if none is up and otherwise only refreshes its texts; every button ends in close, after which
 * the next show builds a new one.
 */
#include "shell/rating_dialog.h"

#include "shell/save.h"

namespace shell {

RatingDialog::RatingDialog(rt::Stage& stage, rt::Store& store, rt::Links* links, std::string storePage,
                           rt::RatingPrompt* platform)
    : stage_(stage), store_(store), links_(links), storePage_(std::move(storePage)), platform_(platform) {}

// The button handlers hold a bare this, so the dialog must leave the stage before this object
// ends.
RatingDialog::~RatingDialog() { close(); }

void RatingDialog::create(const rt::RatingTexts& texts) {
    texts_ = texts;
    if (platform_) platform_->create(texts);
}

void RatingDialog::reportLaunch() {
    if (platform_) platform_->reportLaunch();
}

bool RatingDialog::isRated() const {
    bool platformSays = platform_ && platform_->isRated();
    // Either source is enough; an absent key counts as 0, that is, not rated.
    return platformSays || store_.number(kRatedKey).value_or(0) != 0;
}

bool RatingDialog::declined() const { return store_.number(kDeclinedKey).value_or(0) != 0; }

void RatingDialog::show(const std::string& title, const std::string& message) {
    if (platform_) platform_->show(title, message);
    // The platform has already been told by now, so an earlier refusal holds back only the in-game
    // dialog.
    if (declined()) return;
    if (!dialog_) {
        dialog_ = stage_.create(kSymbol, "ratingPrompt");
        stage_.root().addChild(dialog_);
        if (auto* b = dialog_->child("rate_now")) b->onClick([this](rt::Element&) { rateNow(); });
        if (auto* b = dialog_->child("later")) b->onClick([this](rt::Element&) { askLater(); });
        if (auto* b = dialog_->child("decline")) b->onClick([this](rt::Element&) { decline(); });
    }
    setText("title.txt", title);
    setText("message.txt", message);
    setText("rate_now.txt", texts_.rateButton);
    setText("later.txt", texts_.laterButton);
    setText("decline.txt", texts_.declineButton);
}

void RatingDialog::setText(const char* path, const std::string& text) {
    // Needs an existing dialog_; show calls it only after creating one. A path that is not found
    // is skipped.
    if (auto* e = dialog_->find(path)) e->setText(text);
}

void RatingDialog::rateNow() {
    if (links_) links_->open(storePage_);
    // Records that the button was pressed, even when there is no link service to open the page.
    remember(kRatedKey);
    close();
}

void RatingDialog::askLater() { close(); }

void RatingDialog::decline() {
    remember(kDeclinedKey);
    close();
}

void RatingDialog::remember(const char* key) {
    store_.set(key, 1.0);
    save(store_);
}

void RatingDialog::close() {
    if (!dialog_) return;
    // The parent holds the dialog as its child, so dropping dialog_ alone would leave it on the
    // stage.
    if (dialog_->parent()) dialog_->parent()->removeChild(*dialog_);
    dialog_.reset();
}

}  // namespace shell
