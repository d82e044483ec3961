#pragma once
// The rating prompt as an in-game dialog: a title, a message and three buttons ("Rate Now"
// opens this game's store page, "Ask Me Later" closes, "Don't ask again" closes for good).
// What the player chose is kept in its own small store. Every call is also passed on to the
// platform's rating service when there is one, so that it sees what the game asked.
#include <memory>
#include <string>

#include "runtime/services.h"
#include "runtime/stage.h"

namespace shell {

class RatingDialog : public rt::RatingPrompt {
public:
    static constexpr const char* kStoreName = "ratingPrompt";
    static constexpr const char* kSymbol = "RatingDialog";
    static constexpr const char* kRatedKey = "rated";
    static constexpr const char* kDeclinedKey = "declined";

    RatingDialog(rt::Stage& stage, rt::Store& store, rt::Links* links, std::string storePage,
                 rt::RatingPrompt* platform);
    ~RatingDialog() override;

    void create(const rt::RatingTexts& texts) override;
    void reportLaunch() override;
    bool isRated() const override;
    void show(const std::string& title, const std::string& message) override;

    bool declined() const;
    bool shown() const { return dialog_ != nullptr; }

private:
    void rateNow();
    void askLater();
    void decline();
    void close();
    void remember(const char* key);
    void setText(const char* path, const std::string& text);

    rt::Stage& stage_;
    rt::Store& store_;
    rt::Links* links_;
    std::string storePage_;
    rt::RatingPrompt* platform_;
    rt::RatingTexts texts_;
    rt::ElementPtr dialog_;
};

}  // namespace shell
