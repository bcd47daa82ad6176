/*
 * Keeps a text value in step with its labels and tracks the focused field in one global pointer.
 * Focus connects Type and Erase to the input's signals and Blur disconnects them, so keystrokes
 * reach one field at a time. Added text passes through AppendFitting, which filters and limits it;
 * Show then refreshes the labels before any ValueChanged goes out.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8Split.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

InputField* gFocused = nullptr;

// A character that a single-line field takes: not a control character, not a byte that failed
// to decode (the splitter turns those into U+FFFD with one byte each).
bool IsTypeable(const Utf8Char& c) {
    // A genuine U+FFFD is three bytes long in UTF-8 and is kept; any other length marks a byte
    // that failed to decode.
    if (c.codepoint == U'\uFFFD' && c.bytes.size() != 3) return false;
    if (c.codepoint < 0x20 || (c.codepoint >= 0x7F && c.codepoint < 0xA0)) return false;
    return c.codepoint != 0x2028 && c.codepoint != 0x2029;
}

}  // namespace

InputField::~InputField() {
    // Without this, Focused() would return a destroyed field.
    if (gFocused == this) gFocused = nullptr;
}

InputField* InputField::Focused() { return gFocused; }

int InputField::CountCodePoints(std::string_view text) { return static_cast<int>(SplitUtf8(text).size()); }

// Calling an empty std::function throws, so an empty counter is replaced by the code point count.
void InputField::SetCharacterCounter(CharacterCounter counter) { _counter = counter ? std::move(counter) : CharacterCounter(CountCodePoints); }

bool InputField::AppendFitting(std::string& value, std::string_view utf8) const {
    bool added = false;
    for (const Utf8Char& c : SplitUtf8(utf8)) {
        if (!IsTypeable(c)) continue;
        std::string next = value;
        next.append(c.bytes);
        // The counter sees the whole candidate text, so it need not be a sum over characters. With
        // limit 3, adding "cde" to "ab" leaves "abc" and returns true.
        if (_characterLimit > 0 && _counter(next) > _characterLimit) break;
        value = std::move(next);
        added = true;
    }
    return added;
}

void InputField::SetValueWithoutNotify(std::string_view value) {
    _value.clear();
    AppendFitting(_value, value);
    Show();
}

void InputField::SetValue(std::string_view value) {
    const std::string before = _value;
    SetValueWithoutNotify(value);
    // Compares the filtered and cut result: setting "abcd" over "abc" with limit 3 raises nothing.
    if (_value != before) _valueChanged.Emit(_value);
}

void InputField::SetTextComponent(Text* text) {
    _text = text;
    Show();
}

void InputField::SetPlaceholder(Text* placeholder) {
    _placeholder = placeholder;
    Show();
}

void InputField::Show() {
    if (Text* text = _text.Get()) text->SetText(_value);
    if (Text* placeholder = _placeholder.Get()) placeholder->SetEnabled(_value.empty());
}

Input* InputField::ResolveInput() const {
    if (_input) return _input;
    EventSystem* events = EventSystem::Current();
    return events ? &events->GetInput() : nullptr;
}

void InputField::Focus() {
    if (gFocused == this) return;
    // The old field must blur first, because its Blur turns text input off and would undo the
    // activation below. It loses the focus even if no input is found for this one.
    if (gFocused) gFocused->Blur();
    Input* input = ResolveInput();
    if (!input) return;
    gFocused = this;
    _typed = input->TextTyped().Connect([this](const std::string& text) { Type(text); });
    _erased = input->ErasePressed().Connect([this] { Erase(); });
    input->SetTextInputActive(true);
}

void InputField::Blur() {
    if (gFocused != this) return;
    gFocused = nullptr;
    _typed.Disconnect();
    _erased.Disconnect();
    if (Input* input = ResolveInput()) input->SetTextInputActive(false);
}

void InputField::Type(std::string_view utf8) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (!AppendFitting(_value, utf8)) return;
    Show();
    _valueChanged.Emit(_value);
}

void InputField::Erase() {
    if (!IsActiveAndEnabled() || !IsInteractable() || _value.empty()) return;
    const auto chars = SplitUtf8(_value);
    // Removes the last character's bytes together: "né" shrinks from three bytes to one.
    _value.resize(_value.size() - chars.back().bytes.size());
    Show();
    _valueChanged.Emit(_value);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Focus();
}

void InputField::OnDisable() {
    // A disabled field must not hold the focus or leave text input switched on.
    Blur();
    Selectable::OnDisable();
}

}  // namespace engine
