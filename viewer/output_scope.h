#pragma once
// The output-range question of the send-to-file and print commands.

void AskOutputScope();
