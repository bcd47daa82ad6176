#pragma once

#include "Framework/Vantor/Models/VTModel.h"

namespace parlor {

// The player's lives. For now only whether the tutorial-completion gift may still be given.
class LivesModel : public VTModel {
public:
    bool IsTutorialCompletionGiftAvailable = true;

    template <class V>
    void Fields(V& v) {
        v("IsTutorialCompletionGiftAvailable", IsTutorialCompletionGiftAvailable);
    }
};

}  // namespace parlor
