/*
 * Feeds SDL key codes and whole SDL events to the kit and checks what comes out. The first test
 * calls the key mapping alone; the second sends mouse, text and key events through the shared GUI
 * to a text box, whose focus and text show what arrived.
 */
#include "kit_fixture.h"

#include "kit/sdl_input.h"

#include <SDL.h>

TEST(KitSdlInput, SpecialKeysAreCarriedApartFromTypedCharacters)
{
    namespace K = ifsoGUI_Key;
    // An expected 0 means the key has no special code: a plain letter or a space comes as text
    // instead, while C with Control held gives CtrlC.
    struct Case { int sdl, mods, expect; };
    for (const Case &c : {Case{SDLK_LEFT, 0, K::Left}, Case{SDLK_PAGEDOWN, 0, K::PageDown}, Case{SDLK_DELETE, 0, K::Delete},
                          Case{SDLK_INSERT, 0, K::Insert}, Case{SDLK_RETURN, 0, K::Enter}, Case{SDLK_KP_ENTER, 0, K::Enter},
                          Case{SDLK_BACKSPACE, 0, K::Backspace}, Case{SDLK_ESCAPE, 0, K::Escape}, Case{SDLK_TAB, 0, K::Tab},
                          Case{SDLK_c, ifsoGUI_MOD_CONTROL, K::CtrlC}, Case{SDLK_v, ifsoGUI_MOD_CONTROL, K::CtrlV},
                          Case{SDLK_a, 0, 0}, Case{SDLK_SPACE, 0, 0}, Case{SDLK_LSHIFT, 0, 0}})
        EXPECT_EQ(ifsoGUI_KeyFromSDL(c.sdl, c.mods), c.expect) << c.sdl;
}

TEST_F(KitTest, SdlEventsReachTheGadgets)
{
    auto *box = ifsoGUI_TextBox::Create(0, 0, 200, 24, "txt");
    GUI.AddChild(box);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 10;
    EXPECT_TRUE(ifsoGUI_FeedSDLEvent(e));
    // The event is reused, so the release keeps the button and the point (10, 10) inside the 200
    // by 24 box.
    e.type = SDL_MOUSEBUTTONUP;
    EXPECT_TRUE(ifsoGUI_FeedSDLEvent(e));
    EXPECT_EQ(GUI.GetActiveGadget(), box);
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "ab", sizeof(e.text.text));
    EXPECT_TRUE(ifsoGUI_FeedSDLEvent(e));
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    EXPECT_TRUE(ifsoGUI_FeedSDLEvent(e));
    e.key.keysym.sym = SDLK_b;  // its character came as text already
    EXPECT_FALSE(ifsoGUI_FeedSDLEvent(e));
    EXPECT_EQ(box->GetText(), "a");
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(ifsoGUI_FeedSDLEvent(e));
}
