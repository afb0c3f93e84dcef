int main() {}  // PENDING(Driver)
