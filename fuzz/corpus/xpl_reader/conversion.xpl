Byte 00 Bit 0 a
Byte 03 Bit 1 b
Byte 3 Bit 2 x
