#pragma once
// The random source of the engine's visual effects (particles). Draws are 15-bit, 0 to 32767,
// like the game's own generator. By default the engine uses a generator of its own; the game
// hands it the process-wide one with JSetRandomSource so that one seeded sequence drives all
// visual randomness.

// A function that returns the next draw, 0 to 32767.
using JRandomSource = int (*)();

// The next draw of the current source, 0 to 32767.
int JRand();
// Makes fn the source of JRand; null restores the engine's own generator.
void JSetRandomSource(JRandomSource fn);
// Restarts the engine's own generator (tests use it for repeatable effects).
void JSeedRandom(unsigned int seed);
