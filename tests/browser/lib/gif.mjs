// Reads a GIF the page offered: each image decoded (LZW) and composed over
// the ones before, as a viewer shows the animation.  Enough for the files
// the program writes: images drawn in place, never interlaced.

// The image's colour indices from its LZW data.
function decodeLzw(data, minimumCodeSize, pixelCount) {
  const clear = 1 << minimumCodeSize;
  const end = clear + 1;
  const indices = new Uint8Array(pixelCount);
  const prefixes = new Int32Array(4096), suffixes = new Uint8Array(4096), firsts = new Uint8Array(4096);
  let codeSize = minimumCodeSize + 1, next = end + 1, previous = -1, written = 0;
  const stack = new Uint8Array(4097);
  for (let code = 0; code < clear; ++code) { suffixes[code] = code; firsts[code] = code; prefixes[code] = -1; }
  let bits = 0, bitCount = 0, at = 0;
  while (written < pixelCount) {
    while (bitCount < codeSize) {
      if (at >= data.length) throw new Error('GIF image data ends early');
      bits |= data[at++] << bitCount;
      bitCount += 8;
    }
    const code = bits & ((1 << codeSize) - 1);
    bits >>>= codeSize;
    bitCount -= codeSize;
    if (code === clear) { codeSize = minimumCodeSize + 1; next = end + 1; previous = -1; continue; }
    if (code === end) break;
    let top = 0, walk = code;
    if (code >= next) {  // the code being defined: previous's string and its first index
      if (previous < 0) throw new Error('GIF code before any string');
      stack[top++] = firsts[previous];
      walk = previous;
    }
    for (; walk >= 0; walk = prefixes[walk]) stack[top++] = suffixes[walk];
    const first = stack[top - 1];
    while (top > 0 && written < pixelCount) indices[written++] = stack[--top];
    if (previous >= 0 && next < 4096) {
      prefixes[next] = previous;
      suffixes[next] = first;
      firsts[next] = firsts[previous];
      ++next;
      if (next === 1 << codeSize && codeSize < 12) ++codeSize;
    }
    previous = code;
  }
  return indices;
}

// Calls onFrame(index, rgb, delayCs) for each image, rgb the whole picture
// as composed so far (3 bytes a pixel; the same buffer each time); returns
// the picture's size and the count of images.
export function eachGifFrame(bytes, onFrame) {
  if (bytes.subarray(0, 6).toString('latin1') !== 'GIF89a') throw new Error('not a GIF89a file');
  const width = bytes.readUInt16LE(6), height = bytes.readUInt16LE(8);
  const tableSize = (packed) => (packed & 0x80 ? 3 * 2 ** ((packed & 7) + 1) : 0);
  let at = 13;
  const global = bytes.subarray(at, at + tableSize(bytes[10]));
  at += global.length;
  const rgb = Buffer.alloc(width * height * 3);
  const subBlocks = () => {
    const parts = [];
    while (bytes[at] !== 0) { parts.push(bytes.subarray(at + 1, at + 1 + bytes[at])); at += bytes[at] + 1; }
    at++;
    return Buffer.concat(parts);
  };
  let images = 0, delay = null;
  for (;;) {
    const introducer = bytes[at++];
    if (introducer === 0x3b) break;
    if (introducer === 0x21) {
      const label = bytes[at++];
      const block = subBlocks();
      if (label === 0xf9) delay = block.readUInt16LE(1);
    } else if (introducer === 0x2c) {
      const left = bytes.readUInt16LE(at), top = bytes.readUInt16LE(at + 2);
      const across = bytes.readUInt16LE(at + 4), down = bytes.readUInt16LE(at + 6);
      const packed = bytes[at + 8];
      if (packed & 0x40) throw new Error('an interlaced GIF image');
      at += 9;
      const local = bytes.subarray(at, at + tableSize(packed));
      at += local.length;
      const colours = local.length ? local : global;
      const minimumCodeSize = bytes[at++];
      const indices = decodeLzw(subBlocks(), minimumCodeSize, across * down);
      for (let y = 0; y < down; ++y)
        for (let x = 0; x < across; ++x) {
          const index = indices[y * across + x];
          colours.copy(rgb, 3 * ((top + y) * width + left + x), 3 * index, 3 * index + 3);
        }
      onFrame(images++, rgb, delay);
      delay = null;
    } else {
      throw new Error(`no GIF block at byte ${at - 1} (0x${introducer.toString(16)})`);
    }
  }
  return { width, height, images };
}
