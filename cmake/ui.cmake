# The windowed game: gfx, kit, shell and views on SDL2.
# (Filled in as the drawing layer and the screens land.)
