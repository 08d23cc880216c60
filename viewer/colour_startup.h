#pragma once
// The starting colour scheme: the content's default or the command-line argument.

void ColourStartup();
