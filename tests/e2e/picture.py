"""The exact pixels of a window's client area, as the end-to-end tests and
the performance harness read them (xclient.XClient.capture), and what the
tests ask of them: colours, counts, boxes, differences.

Python standard library only.
"""


class Picture:
    """8-bit RGB pixels of a window's client area."""

    def __init__(self, width, height, data):
        if len(data) != width * height * 3:
            raise ValueError(f"{width}x{height} needs {width * height * 3} bytes, got {len(data)}")
        self.width = width
        self.height = height
        self.data = bytes(data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def __eq__(self, other):
        return (isinstance(other, Picture) and (self.width, self.height) == (other.width, other.height)
                and self.data == other.data)

    def __hash__(self):
        return hash(self.data)

    def crop(self, left, top, width, height):
        rows = [self.data[((top + y) * self.width + left) * 3:((top + y) * self.width + left + width) * 3]
                for y in range(height)]
        return Picture(width, height, b"".join(rows))

    def blocks(self, scale):
        """The picture reduced to one pixel per scale x scale block, as a
        picture enlarged in whole blocks holds it; None when a block is not
        of one colour."""
        stride = self.width * 3
        data = bytearray()
        for y in range(0, self.height - self.height % scale, scale):
            rows = {self.data[(y + dy) * stride:(y + dy + 1) * stride] for dy in range(scale)}
            if len(rows) != 1:
                return None
            row = rows.pop()
            for x in range(0, self.width - self.width % scale, scale):
                block = row[x * 3:(x + scale) * 3]
                if block != block[:3] * scale:
                    return None
                data += block[:3]
        return Picture(self.width // scale, self.height // scale, data)

    def colours(self):
        """{colour: number of pixels}."""
        counts = {}
        data = self.data
        for i in range(0, len(data), 3):
            colour = (data[i], data[i + 1], data[i + 2])
            counts[colour] = counts.get(colour, 0) + 1
        return counts

    def count(self, colour):
        """Number of pixels of colour."""
        pattern = bytes(colour)
        n, start = 0, 0
        while True:
            i = self.data.find(pattern, start)
            if i < 0:
                return n
            if i % 3 == 0:
                n += 1
                start = i + 3
            else:
                start = i + 1

    def all_of(self, colour):
        return self.count(colour) == self.width * self.height

    def bounding_box(self, match):
        """(left, top, right, bottom), inclusive, of the pixels for which
        match(x, y, colour) holds (or which equal match, a colour); None."""
        if isinstance(match, tuple):
            colour = match
            match = lambda x, y, c: c == colour  # noqa: E731
        left = top = right = bottom = None
        for y in range(self.height):
            for x in range(self.width):
                if match(x, y, self.pixel(x, y)):
                    left = x if left is None else min(left, x)
                    right = x if right is None else max(right, x)
                    top = y if top is None else top
                    bottom = y
        return None if top is None else (left, top, right, bottom)

    def colour_box(self, colour):
        """(left, top, right, bottom), inclusive, of the pixels of colour, or
        None: bounding_box for one colour, row by row, fast enough to run on
        every capture."""
        pattern = bytes(colour)
        stride = 3 * self.width
        left = top = right = bottom = None
        for y in range(self.height):
            row = self.data[y * stride:(y + 1) * stride]
            first = row.find(pattern)
            while first >= 0 and first % 3:
                first = row.find(pattern, first + 1)
            if first < 0:
                continue
            last = row.rfind(pattern)
            while last % 3:
                last = row.rfind(pattern, 0, last + 2)
            left = first // 3 if left is None else min(left, first // 3)
            right = last // 3 if right is None else max(right, last // 3)
            top = y if top is None else top
            bottom = y
        return None if top is None else (left, top, right, bottom)

    def changed_box(self, other):
        """Bounding box of the pixels where this picture differs from other."""
        return self.bounding_box(lambda x, y, c: c != other.pixel(x, y))

    def differences(self, other, limit=6):
        """Up to limit (x, y, this colour, other colour) where the pictures differ."""
        found = []
        for i in range(0, min(len(self.data), len(other.data)), 3):
            if self.data[i:i + 3] != other.data[i:i + 3]:
                n = i // 3
                found.append((n % self.width, n // self.width,
                              tuple(self.data[i:i + 3]), tuple(other.data[i:i + 3])))
                if len(found) >= limit:
                    break
        return found

    def describe(self):
        counts = sorted(self.colours().items(), key=lambda item: -item[1])
        text = ", ".join(f"{c}: {n}" for c, n in counts[:6])
        return text + (" ..." if len(counts) > 6 else "")
