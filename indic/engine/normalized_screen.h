// Keeps the screen in normalisation form C while the rules type: the engine's
// edits are worked out on the text as the rules wrote it, and each becomes
// the edit that turns the normalised screen into the normalised new text.
#pragma once

#include <cstdint>

#include "key_manager.h"
#include "normalized_text.h"

namespace talvorn {

class NormalizedScreen {
  public:
    // Forgets the text: the key buffer was cleared, so no edit reaches it again.
    void clear();

    // The edit for the normalised screen, given the engine's edit of one key
    // (a key it did not handle reaches the screen as itself, or clears the text).
    EditResult follow(uint32_t character, bool ctrl, bool alt, const EditResult& edit);

  private:
    void keepTailOnly();

    Text typed_;   // what the rules wrote since the buffer was cleared
    Text shown_;   // what the screen shows for it
    Text target_;  // the normalised form of typed_
    Text prefix_;  // the normalised form of what a cut drops
    NfcNormalizer normalizer_;
};

}  // namespace talvorn
