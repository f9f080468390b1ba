"""Delta debugging over the lines of a script: the smallest set of lines that still fails."""


def reduce_lines(lines, still_fails, max_tests=2000):
    """Returns a 1-minimal subsequence of lines for which still_fails(lines) holds
    (removing any one line makes it pass), or the smallest found within max_tests tries."""
    tests = [0]

    def fails(candidate):
        if tests[0] >= max_tests:
            return False
        tests[0] += 1
        return still_fails(candidate)

    current = shortest_failing_prefix(list(lines), fails)
    chunks = 2
    while len(current) >= 2:
        size = len(current) // chunks
        parts = [current[i:i + size] for i in range(0, len(current), size)] if size else [current]
        reduced = False
        for i, part in enumerate(parts):
            if fails(part):
                current, chunks, reduced = part, 2, True
                break
        if not reduced:
            for i in range(len(parts)):
                rest = [line for j, p in enumerate(parts) if j != i for line in p]
                if fails(rest):
                    current, chunks, reduced = rest, max(chunks - 1, 2), True
                    break
        if not reduced:
            if chunks >= len(current) or tests[0] >= max_tests:
                break
            chunks = min(len(current), chunks * 2)
    if len(current) == 1 and fails([]):
        return []
    return current


def shortest_failing_prefix(lines, fails):
    """The shortest prefix that still fails, by bisection (what runs after a failure seldom
    matters); the whole list when no shorter prefix is found."""
    low, high = 0, len(lines)
    while low < high:
        middle = (low + high) // 2
        if middle and fails(lines[:middle]):
            high = middle
        else:
            low = middle + 1
    return lines[:high]
