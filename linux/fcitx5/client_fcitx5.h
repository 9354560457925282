// The client side of a session in fcitx5: what the input context passes on to
// the application.
#pragma once

#include <fcitx/inputcontext.h>

#include "input_session.h"

namespace talvorn::desktop {

class FcitxClient : public Client {
  public:
    explicit FcitxClient(fcitx::InputContext& context) : context_(context) {}

    // Only a report shows that the client answers: a client may claim the
    // capability before it has sent any text.
    bool supportsSurroundingText() const override;
    SurroundingText surroundingText() const override;
    void deleteBeforeCursor(int count) override;
    void commit(const std::u16string& text) override;
    void showPreedit(const std::u16string& text) override;

    // fcitx5 commits a shown preedit itself on focus out, but leaves it to
    // the input method on a reset: this commits it as the client would.
    void commitPreeditOnReset();
    // The preedit shown was committed by fcitx5 or the application.
    void forgetPreedit() { preedit_.clear(); }

  private:
    fcitx::InputContext& context_;
    std::u16string preedit_;
};

}  // namespace talvorn::desktop
