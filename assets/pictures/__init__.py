"""One module per area of the game. Each has a function `pictures()` that yields (name, Picture) pairs."""
