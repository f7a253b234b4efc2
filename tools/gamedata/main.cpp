// Placeholder until the game data tools are written.
int main() {
    return 0;
}
