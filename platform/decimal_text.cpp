void decimal_text_placeholder() {}
