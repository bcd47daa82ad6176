#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Input;
class Text;

// A single-line text field. A tap gives it the focus (one field at a time), which asks the
// window for typed text; typed text is appended and the erase key removes the last character.
// Control characters and bytes that are not UTF-8 are dropped. With a character limit, typing
// stops at the first character that would pass it, so a character is never cut; what a
// "character" is for the limit is the counter's choice (code points unless told otherwise).
class InputField : public Selectable, public IPointerClickHandler {
public:
    using CharacterCounter = std::function<int(std::string_view)>;

    ~InputField() override;

    // The field that takes typed text now, if any.
    static InputField* Focused();

    const std::string& Value() const { return _value; }
    // Sets the text (cut to the limit at a character boundary) and raises ValueChanged when it
    // changed.
    void SetValue(std::string_view value);
    void SetValueWithoutNotify(std::string_view value);

    // 0 is no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
    void SetCharacterCounter(CharacterCounter counter);
    int CountCharacters(std::string_view text) const { return _counter(text); }

    // Where the value is shown; an empty value shows the placeholder text instead, if given.
    void SetTextComponent(Text* text);
    void SetPlaceholder(Text* placeholder);

    // The input the field listens to once focused; the current event system's when not set.
    void SetInput(Input* input) { _input = input; }

    bool IsFocused() const { return Focused() == this; }
    void Focus();
    void Blur();

    // Typed text and the erase key, as the input hands them to the focused field.
    void Type(std::string_view utf8);
    void Erase();

    Signal<const std::string&>& ValueChanged() { return _valueChanged; }

    void OnPointerClick(PointerEventData& data) override;

    // Code points of UTF-8 text.
    static int CountCodePoints(std::string_view text);

protected:
    void OnDisable() override;

private:
    // Appends what fits of `utf8` to `value`; true when something was added.
    bool AppendFitting(std::string& value, std::string_view utf8) const;
    void Show();
    Input* ResolveInput() const;

    std::string _value;
    int _characterLimit = 0;
    CharacterCounter _counter = CountCodePoints;
    Ref<Text> _text;
    Ref<Text> _placeholder;
    Input* _input = nullptr;
    Connection _typed;
    Connection _erased;
    Signal<const std::string&> _valueChanged;
};

}  // namespace engine
