#pragma once

#include "content/kit/widgets.h"

namespace content::kit {

/// The sound player, the settings, the coin shop and the rewarded prompt, which last for the whole run. Does nothing
/// if they are there already.
void AddPersistentObjects();

/// The cross at a window's top right corner.
Button& AddCloseButton(GameObject& window, std::string name, Action<> click = {});

/// A window with a picture, a question and two buttons, named `name` + " Yes" and " No".
struct Question {
    GameObject& window;
    Button &yes, &no;
};
Question AddQuestion(GameObject& parent, const std::string& name, std::string title, Sprite picture, std::string text,
                     std::string_view yesIcon = {});

}  // namespace content::kit
