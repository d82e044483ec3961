// The device back key: on every screen it brings up the exit dialog instead of leaving.
#include "shell/main.h"

namespace shell {

void Main::handleKeys(rt::KeyEvent& event) {
    if (event.key != rt::Key::Back) return;
    auto* dialog = screenElement("gamesClose_mc");
    if (dialog) {
        stage_.tweens().stopAll(*dialog);  // a fade still running must not hide it again
        dialog->setAlpha(1);
        dialog->setVisible(true);
        dialog->setY(kExitDialogY);
        if (auto* yes = dialog->child("yes_btn")) yes->onPress([this](rt::Element&) { leaveGame(); });
        if (auto* no = dialog->child("no_btn")) no->onPress([this](rt::Element&) { closeExitDialog(); });
    }
    event.preventDefault();
}

void Main::leaveGame() {
    stopAllSounds();
    exited_ = true;
    if (services_.app) services_.app->exit();
}

void Main::closeExitDialog() {
    auto* dialog = screenElement("gamesClose_mc");
    if (!dialog) return;
    stage_.tweens().to(dialog->shared_from_this(), {{rt::Property::Alpha, 0}}, kExitFadeMs, [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired()) return;
        if (auto* d = screenElement("gamesClose_mc")) {
            d->setVisible(false);
            d->setY(kParkedY);
        }
    });
}

}  // namespace shell
