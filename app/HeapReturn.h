#pragma once

// Lets the C library give freed memory back to the system at once, where it can be told to.
void returnFreedHeapPromptly();
